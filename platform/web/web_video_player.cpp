/*
 * Drives a browser video element through the binwhirl_video_* calls, using the id obtained at
 * construction. Open, play, pause, stop and unload each finish with Read(), so the getters reflect
 * the command without waiting for the next Update(). Between commands, Update() repeats that copy
 * and ignores its time argument.
 */
#include "platform/web/web_video_player.h"

#include "platform/web/video_element.h"

#include <cmath>

namespace platform {

WebVideoPlayer::WebVideoPlayer(std::string siteFolder) : siteFolder_(std::move(siteFolder)), id_(binwhirl_video_create()) {}

WebVideoPlayer::~WebVideoPlayer() { binwhirl_video_unload(id_); }

void WebVideoPlayer::Open(const std::string& path) {
    binwhirl_video_open(id_, (siteFolder_ + path).c_str());
    Read();
}

void WebVideoPlayer::Play() {
    binwhirl_video_play(id_);
    Read();
}

void WebVideoPlayer::Pause() {
    binwhirl_video_pause(id_);
    Read();
}

void WebVideoPlayer::Stop() {
    binwhirl_video_stop(id_);
    Read();
}

void WebVideoPlayer::Unload() {
    binwhirl_video_unload(id_);
    Read();
}

void WebVideoPlayer::Update(double) { Read(); }

void WebVideoPlayer::SetScreenRect(float x, float y, float width, float height, bool visible) {
    binwhirl_video_set_rect(id_, x, y, width, height, visible ? 1 : 0);
}

void WebVideoPlayer::Read() {
    double values[6] = {};
    binwhirl_video_read(id_, values);
    const int state = static_cast<int>(values[0]);
    // A number outside the enum falls back to Unloaded; the check relies on AtEnd being the
    // highest state.
    state_ = state >= 0 && state <= static_cast<int>(State::AtEnd) ? static_cast<State>(state) : State::Unloaded;
    positionMs_ = static_cast<std::int64_t>(std::llround(values[1]));
    durationMs_ = static_cast<std::int64_t>(std::llround(values[2]));
    failed_ = values[3] != 0.0;
    // 1920 by 1080 gives about 1.78; a missing dimension gives 0 instead of a division by zero.
    aspect_ = values[4] > 0.0 && values[5] > 0.0 ? static_cast<float>(values[4] / values[5]) : 0.0f;
}

} // namespace platform
