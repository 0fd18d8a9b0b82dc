#pragma once

#include <string>

namespace engine {
class UIText;
}

/// Sets a label made with a drop shadow (canvas_parts::ShadowedLabel) together with its shadow, the
/// sibling named after it plus "Shadow", so that the two never show different texts.
void SetShadowedText(engine::UIText* text, const std::string& value);
