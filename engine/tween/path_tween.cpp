#include "engine/tween/path_tween.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {
// Frame steps are sums of floats: one second of 1/60 s steps may come to 0.99999994 s. Arrival
// within this much of the duration counts, so that a tween of a whole number of frames lands on time.
constexpr double kArrivalTolerance = 1e-6;
} // namespace

PathTween* PathTween::MoveAlongPath(GameObject& target, std::vector<Vector3> points, float durationSeconds,
                                    std::function<void()> onComplete) {
    auto* tween = target.GetComponent<PathTween>();
    if (!tween) tween = target.AddComponent<PathTween>();
    // Registered here rather than waiting for Awake, so that a tween started in the middle of
    // building an object moves without the builder having to wake it.
    tween->Register();
    if (points.empty()) points.push_back(target.transform.position());
    tween->path_ = CatmullRomPath(std::move(points));
    tween->duration_ = durationSeconds;
    tween->elapsed_ = 0.0;
    tween->startFrame_ = target.runtime().time().frameCount;
    tween->playing_ = true;
    tween->onComplete_ = std::move(onComplete);
    target.transform.SetPosition(tween->path_.points().front());
    return tween;
}

void PathTween::Awake() { Register(); }

void PathTween::Register() {
    if (registered_) return;
    registered_ = true;
    runtime().System<TweenSystem>().Add(this);
}

void PathTween::Stop() {
    playing_ = false;
    onComplete_ = nullptr;
}

void PathTween::Advance(float seconds) {
    if (!playing_) return;
    // Begun in this frame (after its clock moved on): the frame's step was before the start.
    if (time().frameCount == startFrame_) return;
    elapsed_ += seconds;
    if (elapsed_ + kArrivalTolerance >= static_cast<double>(duration_)) {
        transform().SetPosition(path_.points().back());
        playing_ = false;
        // Taken out first: the callback may start the next tween here, or end this object.
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        if (done) done();
        return;
    }
    const double fraction = elapsed_ / static_cast<double>(duration_);
    transform().SetPosition(path_.PointAtDistance(static_cast<float>(fraction) * path_.length()));
}

} // namespace engine
