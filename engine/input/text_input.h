#pragma once

#include <functional>
#include <string>

namespace engine {

/// Typed text for a field that wants it (a player name), separate from touches: the platform's
/// keyboard (SDL text events on desktop, an input element in a browser, the phone's on-screen keyboard)
/// hands over whole UTF-8 characters, already composed. The platform is told when a field wants text,
/// so that it can show its keyboard only then.
class TextInput {
public:
    /// Stands for the backspace key inside typed(), in the order it came with the text.
    static constexpr char kBackspace = '\b';
    /// Told true when a field starts taking text and false when it stops.
    using ActivationListener = std::function<void(bool active)>;

    // Platform side.
    void QueueText(const std::string& utf8);
    /// Kept in order with the text, as kBackspace.
    void QueueBackspace() { QueueText(std::string(1, kBackspace)); }
    void QueueEnter() { enterQueued_ = true; }
    void SetActivationListener(ActivationListener listener);

    /// Moves what was queued into this frame's text.
    void BeginFrame();

    // Game side.
    void Start();
    void Stop();
    bool active() const { return active_; }
    /// Characters typed since the last frame (UTF-8) with kBackspace where that key went down, only
    /// while active.
    const std::string& typed() const { return typed_; }
    bool enterPressed() const { return enter_; }

private:
    ActivationListener listener_;
    bool active_ = false;
    std::string queued_;
    bool enterQueued_ = false;
    std::string typed_;
    bool enter_ = false;
};

} // namespace engine
