/*
 * Samples a track at a time within its clip: a binary search finds the keys around that time, then
 * the earlier key is held or the two are blended linearly. The keys must already be sorted by
 * time. Without keys of the kind asked for, the result is zero, a default colour or an empty path.
 */
#include "engine/animation/animation_track.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the last key at or before `time`, or -1 when time lies before every key.
template <class Key>
int KeyAtOrBefore(const std::vector<Key>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// The pair of keys around `time` and how far between them it lies (0 when clamped to one key).
template <class Key>
void Bracket(const std::vector<Key>& keys, float time, std::size_t& from, std::size_t& to, float& t) {
    const int before = KeyAtOrBefore(keys, time);
    if (before < 0) {
        from = to = 0;
        t = 0.0f;
        return;
    }
    from = static_cast<std::size_t>(before);
    if (from + 1 >= keys.size()) {
        to = from;
        t = 0.0f;
        return;
    }
    to = from + 1;
    const float span = keys[to].time - keys[from].time;
    // Keys at 1 and 3 sampled at 1.5 give 0.25. In sorted keys the search leaves the second key
    // strictly later than the time asked for; the test keeps a zero span from being divided by.
    t = span > 0.0f ? (time - keys[from].time) / span : 1.0f;
}

} // namespace

float AnimationTrack::SampleFloat(float time) const {
    if (floats.empty()) return 0.0f;
    if (stepped()) {
        const int at = KeyAtOrBefore(floats, time);
        // A time before the first key gives index -1, raised to 0 so that the first key holds.
        return floats[static_cast<std::size_t>(std::max(at, 0))].value;
    }
    std::size_t a = 0;
    std::size_t b = 0;
    float t = 0.0f;
    Bracket(floats, time, a, b, t);
    return floats[a].value + (floats[b].value - floats[a].value) * t;
}

engine::Color AnimationTrack::SampleColor(float time) const {
    if (colors.empty()) return {};
    std::size_t a = 0;
    std::size_t b = 0;
    float t = 0.0f;
    Bracket(colors, time, a, b, t);
    return engine::Color::Lerp(colors[a].value, colors[b].value, t);
}

const std::string& AnimationTrack::SampleSprite(float time) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kNone;
    if (sprites.empty()) return kNone;
    const int at = KeyAtOrBefore(sprites, time);
    return sprites[static_cast<std::size_t>(std::max(at, 0))].path;
}

} // namespace engine
