#pragma once

#include "engine/core/component.h"
#include "engine/tween/catmull_rom_path.h"

#include <functional>
#include <vector>

namespace engine {

/// Moves its object along a Catmull-Rom curve through world points at constant speed, in game time,
/// so that it passes every point and lands on the last one when the duration is over. Advanced by
/// TweenSystem in the animation phase, after every Update, so it has the last word on the position.
/// The time counts from the start: a tween begun during a frame first moves in the next one.
class PathTween : public Component {
public:
    /// Starts a tween on `target`, reusing its PathTween (and replacing a tween in progress, whose
    /// completion is then never called). The object is put on the first point at once.
    static PathTween* MoveAlongPath(GameObject& target, std::vector<Vector3> points, float durationSeconds,
                                    std::function<void()> onComplete = {});

    void Awake() override;

    /// Ends the tween where it is, without its completion.
    void Stop();
    bool isPlaying() const { return playing_; }
    const CatmullRomPath& path() const { return path_; }
    float duration() const { return duration_; }

    /// One step of the animation phase.
    void Advance(float seconds);

private:
    void Register();

    CatmullRomPath path_;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    long startFrame_ = -1;
    bool playing_ = false;
    bool registered_ = false;
    std::function<void()> onComplete_;
};

} // namespace engine
