#pragma once

#include "engine/core/component.h"

/// Stretches its picture so that it covers the camera's view exactly, whatever the screen's shape.
class SpriteBackgroundScaler : public engine::Component {
public:
    void Start() override;

    /// The scale that makes a picture of this size (world units at scale 1) fill the main camera's view.
    static engine::Vector2 CoveringScale(engine::Runtime& runtime, engine::Vector2 pictureSize);
};
