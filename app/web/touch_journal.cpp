/*
 * Touch changes are appended to a bounded queue and back presses counted as frames come in; the
 * JSON is built from both on request, oldest touch first, and leaves them unchanged.
 */
#include "app/web/touch_journal.h"

#include "engine/input/input.h"

#include <cmath>

namespace app {

namespace {
const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began: return "began";
    case engine::TouchPhase::Moved: return "moved";
    case engine::TouchPhase::Stationary: return "stationary";
    case engine::TouchPhase::Ended: return "ended";
    case engine::TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}
} // namespace

void TouchJournal::Record(const engine::Input& input, long frame) {
    if (input.backPressed()) ++backPresses_;
    for (const engine::Touch& touch : input.touches()) {
        // One resting finger would otherwise add an entry every frame and push out all earlier
        // touches within 256 frames.
        if (touch.phase == engine::TouchPhase::Stationary) continue;
        entries_.push_back({frame, touch.fingerId, touch.phase, touch.position.x, touch.position.y});
        // Each push is followed by at most one pop, so the 257th entry drops the oldest.
        if (entries_.size() > kCapacity) entries_.pop_front();
    }
}

nlohmann::json TouchJournal::ToJson(int screenHeight) const {
    nlohmann::json touches = nlohmann::json::array();
    for (const Entry& e : entries_) {
        // The flip uses the height passed now, even for older touches: with 2532, a stored y of
        // 2500.4 gives 31.6, written as 32.
        touches.push_back({{"frame", e.frame},
                           {"finger", e.finger},
                           {"phase", PhaseName(e.phase)},
                           {"x", std::round(e.x)},
                           {"y", std::round(static_cast<float>(screenHeight) - e.y)}});
    }
    return {{"touches", std::move(touches)}, {"backPresses", backPresses_}};
}

} // namespace app
