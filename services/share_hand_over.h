#pragma once

#include <string>

namespace engine {
class Runtime;
}

/// Shares through the current share sheet and shows the player where the picture went, if the
/// platform says (a desktop keeps it in the pictures folder).
void HandOverToShareSheet(engine::Runtime& runtime, const std::string& filePath, const std::string& title);
