#pragma once

#include "engine/animation/animation_track.h"

#include <string>
#include <vector>

namespace engine {

/// A named moment of a clip; the animator calls OnAnimationEvent(name) on its object when play passes it.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

/// Keyframed tracks and event marks over a length of time. Built once and shared by the controllers
/// that play it.
class AnimationClip {
public:
    /// Frame steps are sums of floats: a mark at 0.5 s may be reached at 0.49999997 s. Times this
    /// close count as reached, so a mark on a frame boundary fires in the frame a designer expects.
    static constexpr double kTimeTolerance = 1e-6;

    AnimationClip() = default;
    AnimationClip(std::string clipName, float lengthSeconds, bool looping)
        : name(std::move(clipName)), length(lengthSeconds), loop(looping) {}

    std::string name;
    float length = 0.0f;
    bool loop = false;

    /// For every property but Color and Sprite (Active takes 0 or 1; prefer AddActiveCurve).
    AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<FloatKey> keys);
    AnimationClip& AddColorCurve(std::string path, std::vector<ColorKey> keys);
    AnimationClip& AddSpriteCurve(std::string path, std::vector<SpriteKey> keys);
    AnimationClip& AddActiveCurve(std::string path, std::vector<ActiveKey> keys);
    AnimationClip& AddEvent(float time, std::string eventName);

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Where in the clip a state is after `stateSeconds` of play: wrapped when looping, held at the end otherwise.
    float LocalTime(double stateSeconds) const;

    /// Appends, in order, the names of the marks passed while a state's play time went from `from`
    /// to `to` (times counted from the state's start, not wrapped). A mark exactly at `from` is
    /// included only with `includeFrom`, which is how a state's first step fires its marks at 0.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<std::string>& names) const;

private:
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
