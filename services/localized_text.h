#pragma once

#include "engine/core/component.h"

#include <string>

/// Fills the label (an engine::UIText on the same object) with the text of its key once, when the
/// label is first shown. Later table changes do not reach it: there is no language switch in a run.
class LocalizedText : public engine::Component {
public:
    std::string key;

    void Start() override;
};
