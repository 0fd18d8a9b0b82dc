#include "engine/input/text_input.h"

#include <utility>

namespace engine {

namespace {
/// More than anyone types in one frame; a flood (a pasted book) is cut here rather than grown.
constexpr std::size_t kMostQueuedBytes = 4096;
} // namespace

void TextInput::QueueText(const std::string& utf8) {
    if (queued_.size() + utf8.size() <= kMostQueuedBytes) queued_ += utf8;
}

void TextInput::SetActivationListener(ActivationListener listener) {
    listener_ = std::move(listener);
    if (listener_) listener_(active_);
}

void TextInput::BeginFrame() {
    // Typing meant for no field (keys pressed while playing) is dropped, not saved for the next field.
    typed_ = active_ ? std::move(queued_) : std::string();
    enter_ = active_ && enterQueued_;
    queued_.clear();
    enterQueued_ = false;
}

void TextInput::Start() {
    if (active_) return;
    active_ = true;
    if (listener_) listener_(true);
}

void TextInput::Stop() {
    if (!active_) return;
    active_ = false;
    typed_.clear();
    enter_ = false;
    if (listener_) listener_(false);
}

} // namespace engine
