#pragma once

#include "engine/core/component.h"

/// A "+10" that floats up from where it was made and fades out, then removes itself.
class RisingBonusText : public engine::Component {
public:
    /// Canvas units per second.
    float speed = 5.0f * 24.0f;
    float lifetime = 1.2f;

    void Update() override;

private:
    float age_ = 0.0f;
};
