/*
 * Builds keyframed clips and answers two questions about play time: where in the clip it lies, and
 * which event marks a step has passed. The adding methods keep keys and marks sorted by time and
 * return the clip, so calls can be chained. Sampling depends on that order, because it finds keys
 * by binary search. Play time arrives unwrapped, counted from the start of the state; LocalTime
 * folds it into the clip for the pose, while CollectEvents walks the loops it spans.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so two keys at the same time keep the order they were given and make a jump: with 0
    // and then 1 both at 0.5 s, sampling at 0.5 gives 1.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// A looping clip far shorter than a frame must not turn one step into an endless walk over its loops.
constexpr long kMaxLoopsPerStep = 1000;

} // namespace

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, std::vector<FloatKey> keys) {
    // These two are sampled from their own key lists, so numbers stored here would never be read.
    // The clip is left unchanged.
    if (property == AnimatedProperty::Color || property == AnimatedProperty::Sprite) {
        Log::Error("clip " + name + ": colour and sprite tracks take their own keys");
        return *this;
    }
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.floats = std::move(keys);
    SortKeys(track.floats);
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddColorCurve(std::string path, std::vector<ColorKey> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = AnimatedProperty::Color;
    track.colors = std::move(keys);
    SortKeys(track.colors);
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddSpriteCurve(std::string path, std::vector<SpriteKey> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = AnimatedProperty::Sprite;
    track.sprites = std::move(keys);
    SortKeys(track.sprites);
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddActiveCurve(std::string path, std::vector<ActiveKey> keys) {
    std::vector<FloatKey> floats;
    floats.reserve(keys.size());
    for (const ActiveKey& k : keys) floats.push_back({k.time, k.active ? 1.0f : 0.0f});
    return AddCurve(std::move(path), AnimatedProperty::Active, std::move(floats));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
    events_.push_back({time, std::move(eventName)});
    // Keeps names in time order within a loop; marks at the same time fire in the order they were
    // added.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::LocalTime(double stateSeconds) const {
    if (length <= 0.0f || stateSeconds <= 0.0) return 0.0f;
    if (!loop) return static_cast<float>(std::min(stateSeconds, static_cast<double>(length)));
    // With a length of 2, 5 s of play gives 1. Exactly 2 s gives 0, so a looping clip shows its
    // first pose there, not its last.
    return static_cast<float>(std::fmod(stateSeconds, static_cast<double>(length)));
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom, std::vector<std::string>& names) const {
    if (events_.empty() || to < from) return;
    const double eps = kTimeTolerance;
    // A mark at t counts as reached once the play time is within eps of it; it fires in the one step
    // whose window (from, to] holds that moment, so consecutive steps never fire it twice.
    auto inWindow = [&](double t) { return (includeFrom ? t >= from - eps : t - eps > from) && t - eps <= to; };

    const bool wraps = loop && length > 0.0f;
    const double period = static_cast<double>(length);
    long firstLoop = 0;
    long lastLoop = 0;
    if (wraps) {
        // For a length of 1 and a step from 0.9 to 2.1, loops 0 to 2 are walked, and a mark at 0
        // fires twice, at 1 and at 2. The clamp matters at a start of 0, where the tolerance would
        // give loop -1.
        firstLoop = std::max(0L, static_cast<long>(std::floor((from - eps) / period)));
        lastLoop = static_cast<long>(std::floor((to + eps) / period));
        lastLoop = std::min(lastLoop, firstLoop + kMaxLoopsPerStep);
    }
    for (long k = firstLoop; k <= lastLoop; ++k) {
        const double offset = static_cast<double>(k) * period;
        for (const AnimationEvent& e : events_) {
            if (!wraps && e.time > length) continue; // past the end of a clip that stops there
            if (inWindow(offset + e.time)) names.push_back(e.name);
        }
    }
}

} // namespace engine
