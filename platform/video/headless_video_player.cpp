/*
 * Plays a video as nothing but a clock: Open takes the length from the file's bytes, Update adds
 * frame time while Playing, and reaching the length ends it. A failed Open lands in AtEnd as well,
 * and failed_ tells the two apart.
 */
#include "platform/video/headless_video_player.h"

#include "engine/core/log.h"
#include "platform/storage/content_store.h"
#include "platform/video/webm_duration.h"

namespace platform {

void HeadlessVideoPlayer::Open(const std::string& path) {
    Unload();
    std::string problem;
    const auto bytes = content_.Read(path, &problem);
    const auto duration = bytes ? WebmDurationMs(*bytes) : std::nullopt;
    if (!duration) {
        failed_ = true;
        state_ = State::AtEnd;
        engine::Log::Error("video " + path + ": " + (bytes ? "no length in its header" : (problem.empty() ? "cannot be read" : problem)));
        return;
    }
    durationMs_ = *duration;
    state_ = State::Ready;
}

void HeadlessVideoPlayer::Play() {
    if (state_ == State::Ready || state_ == State::Paused) state_ = State::Playing;
}

void HeadlessVideoPlayer::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

// After a failed Open this changes nothing, so the player stays at its end and a later Play cannot
// start it.
void HeadlessVideoPlayer::Stop() {
    if (state_ == State::Unloaded || failed_) return;
    positionMs_ = 0.0;
    state_ = State::Ready;
}

void HeadlessVideoPlayer::Unload() {
    state_ = State::Unloaded;
    positionMs_ = durationMs_ = 0.0;
    failed_ = false;
}

void HeadlessVideoPlayer::Update(double seconds) {
    if (state_ != State::Playing || seconds <= 0.0) return;
    positionMs_ += seconds * 1000.0;
    // Held at the length: from 9990 of 10000 ms, a step of 0.016 s gives 10006, which becomes
    // 10000.
    if (positionMs_ >= durationMs_) {
        positionMs_ = durationMs_;
        state_ = State::AtEnd;
    }
}

} // namespace platform
