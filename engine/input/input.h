#pragma once

#include "engine/input/text_input.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

#include <deque>
#include <vector>

namespace engine {

/// The touch state of the current frame, built from raw events the platform queues.
/// The platform reports pixel positions with the origin at the bottom-left; the mouse is finger 0.
class Input {
public:
    enum class RawKind { Down, Move, Up, Cancel };
    /// Fingers held at once beyond this are ignored until one lifts: no glass reports more, and
    /// every lookup of a touch stays short however many a replay or a broken driver sends.
    static constexpr std::size_t kMaxTouches = 20;
    struct RawTouch {
        RawKind kind;
        int fingerId;
        Vector2 position;
    };

    // Platform side: queue what happened since the last frame.
    void QueueTouch(RawKind kind, int fingerId, Vector2 position);
    void QueueBack() { backQueued_ = true; }
    void QueueCaptureKey() { captureQueued_ = true; }
    void SetAcceleration(Vector3 tilt) { acceleration_ = tilt; }

    /// Where the game's screen starts on the surface the platform reports in; queued positions are
    /// moved by it as they become touches, so that game code reads its own screen's pixels.
    void SetScreenOrigin(Vector2 origin) { origin_ = origin; }

    /// Turns the queue into this frame's touches. A finger that goes down and up before a frame is
    /// seen as began in one frame and ended in the next, so that no tap is lost.
    void BeginFrame();

    // Game side.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    /// The back key (Escape, the phone's back button) went down this frame.
    bool backPressed() const { return backPressed_; }
    /// The developer's screen-capture key (space on a desktop keyboard) went down this frame.
    bool captureKeyPressed() const { return capturePressed_; }
    /// Device tilt in g; x to the right, y up, z out of the screen.
    Vector3 acceleration() const { return acceleration_; }
    /// Typed text for a field that asks for it.
    TextInput& text() { return text_; }
    const TextInput& text() const { return text_; }

    /// Lets the first consumer of a touch (a UI button) keep it from colliders below.
    void ClaimTouch(int fingerId);
    bool IsClaimed(int fingerId) const;

private:
    Touch* FindTouch(int fingerId);

    std::deque<RawTouch> queue_;
    std::vector<Touch> touches_;
    std::vector<int> claimed_;
    Vector2 origin_;
    bool backQueued_ = false;
    bool backPressed_ = false;
    bool captureQueued_ = false;
    bool capturePressed_ = false;
    Vector3 acceleration_;
    TextInput text_;
};

} // namespace engine
