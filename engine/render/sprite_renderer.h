#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/resources/sprite.h"

#include <string>

namespace engine {

/// Draws a picture at its object's transform in the world.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    /// When set, the picture is stretched to this size in world units instead of its natural size.
    Vector2 drawSize;

    void Awake() override;
    /// Looks the picture up by resource path; a missing picture draws nothing.
    void SetSprite(const std::string& path, float pixelsPerUnit = 100.0f);
    /// Size in world units after the object's scale.
    Vector2 WorldSize() const;
};

} // namespace engine
