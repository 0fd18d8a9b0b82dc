#pragma once

#include "engine/math/color.h"

#include <string>
#include <vector>

namespace engine {

/// What a track drives on its target object.
enum class AnimatedProperty {
    PositionX, ///< local position
    PositionY,
    ScaleX, ///< local scale
    ScaleY,
    Rotation, ///< local rotation, degrees counter-clockwise
    Alpha,    ///< SpriteRenderer colour alpha
    Color,    ///< SpriteRenderer colour, every channel
    Sprite,   ///< SpriteRenderer picture by resource path; stepped
    Active,   ///< the target's active flag; stepped
};

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct ColorKey {
    float time = 0.0f;
    engine::Color value;
};

struct SpriteKey {
    float time = 0.0f;
    std::string path;
};

struct ActiveKey {
    float time = 0.0f;
    bool active = true;
};

/// The keyframes of one property of one object below the animator. Keys are kept sorted by time;
/// AnimationClip sorts them when a track is added.
struct AnimationTrack {
    /// "" is the animator's own object; "Face/Eyes" walks down by child names.
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    /// Numbers; for Active, non-zero means active.
    std::vector<FloatKey> floats;
    std::vector<ColorKey> colors;
    std::vector<SpriteKey> sprites;

    /// Stepped tracks hold each key until the next one; the others interpolate linearly.
    bool stepped() const { return property == AnimatedProperty::Sprite || property == AnimatedProperty::Active; }
    bool empty() const { return floats.empty() && colors.empty() && sprites.empty(); }

    /// Before the first key the first value holds, after the last key the last one.
    float SampleFloat(float time) const;
    engine::Color SampleColor(float time) const;
    /// Empty when the track has no sprite keys.
    const std::string& SampleSprite(float time) const;
};

} // namespace engine
