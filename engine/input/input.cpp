/*
 * Turns raw touch events queued between frames into one set of touches per frame. BeginFrame drops
 * the touches that ended, frees their claims, resets the others, then replays the queue in arrival
 * order until it is empty or an event has to wait. The back and capture flags are latched in the
 * same call, so they read the same for the whole frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::QueueTouch(RawKind kind, int fingerId, Vector2 position) { queue_.push_back({kind, fingerId, position}); }

Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::BeginFrame() {
    text_.BeginFrame();
    // Touches that ended last frame are gone; the rest rest until an event moves them.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
                                  }),
                   touches_.end());
    // Has to follow the removal above: a claim is released once its finger is no longer among the
    // touches.
    claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(), [this](int id) { return !FindTouch(id); }),
                   claimed_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    std::vector<int> beganNow;
    while (!queue_.empty()) {
        RawTouch raw = queue_.front();
        // Only the copy is shifted. An event left in the queue keeps its surface position and so
        // is not shifted twice when it is read again next frame.
        raw.position -= origin_;
        const bool beganThisFrame = std::find(beganNow.begin(), beganNow.end(), raw.fingerId) != beganNow.end();
        // For a queued Down, Move, Up of one finger, the Move still applies now and the Up waits.
        // Events behind it wait as well, other fingers' included, which keeps the arrival order.
        if ((raw.kind == RawKind::Up || raw.kind == RawKind::Cancel || raw.kind == RawKind::Down) && beganThisFrame) {
            break; // the rest waits for the next frame so that this frame shows the touch begin
        }
        queue_.pop_front();
        Touch* t = FindTouch(raw.fingerId);
        switch (raw.kind) {
        case RawKind::Down:
            if (t) { // a lost up: treat the new press as a fresh touch
                t->phase = TouchPhase::Began;
                t->position = raw.position;
                t->deltaPosition = {};
            } else if (touches_.size() < kMaxTouches) {
                touches_.push_back({raw.fingerId, TouchPhase::Began, raw.position, {}});
            } else {
                // Skips beganNow, so an ignored finger holds nothing back; its later moves and
                // lifts find no touch and are discarded.
                break;
            }
            beganNow.push_back(raw.fingerId);
            break;
        case RawKind::Move:
            if (!t) break;
            // Several moves in a frame add up: from 10 to 13 to 18 gives a delta of 8.
            t->deltaPosition += raw.position - t->position;
            t->position = raw.position;
            // Began must survive a move in the same frame, or game code would miss the start of
            // the touch.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            break;
        case RawKind::Up:
        case RawKind::Cancel:
            if (!t) break;
            t->deltaPosition += raw.position - t->position;
            t->position = raw.position;
            t->phase = raw.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
            break;
        }
    }
    backPressed_ = backQueued_;
    backQueued_ = false;
    capturePressed_ = captureQueued_;
    captureQueued_ = false;
}

void Input::ClaimTouch(int fingerId) {
    if (!IsClaimed(fingerId)) claimed_.push_back(fingerId);
}

bool Input::IsClaimed(int fingerId) const {
    return std::find(claimed_.begin(), claimed_.end(), fingerId) != claimed_.end();
}

} // namespace engine
