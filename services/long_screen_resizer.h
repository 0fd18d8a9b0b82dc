#pragma once

#include "engine/core/component.h"

/// Shrinks its piece on long phone screens so that pictures and controls laid out for ordinary
/// screens keep their proportions next to the narrower play field.
class LongScreenResizer : public engine::Component {
public:
    /// 0.85 once the piece has been shrunk for a long screen, else 1.
    float scaleRatio = 1.0f;

    void Awake() override;
};
