#pragma once

#include "platform/video/video_player.h"

namespace platform {

class ContentStore;

/// Plays by the frame clock and decodes nothing: its position moves by exactly the time each frame
/// hands it, so a test or a replay sees the same positions on every run. The length comes from the
/// file's header; it draws no picture.
class HeadlessVideoPlayer : public VideoPlayer {
public:
    explicit HeadlessVideoPlayer(const ContentStore& content) : content_(content) {}

    void Open(const std::string& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Unload() override;
    void Update(double seconds) override;

    State state() const override { return state_; }
    std::int64_t positionMs() const override { return static_cast<std::int64_t>(positionMs_); }
    std::int64_t durationMs() const override { return static_cast<std::int64_t>(durationMs_); }
    bool failed() const override { return failed_; }
    float aspect() const override { return 0.0f; }
    std::shared_ptr<const engine::StreamPicture> picture() const override { return nullptr; }

private:
    const ContentStore& content_;
    State state_ = State::Unloaded;
    double positionMs_ = 0.0;
    double durationMs_ = 0.0;
    bool failed_ = false;
};

class HeadlessVideoPlayerFactory : public VideoPlayerFactory {
public:
    explicit HeadlessVideoPlayerFactory(const ContentStore& content) : content_(content) {}
    std::unique_ptr<VideoPlayer> Create() override { return std::make_unique<HeadlessVideoPlayer>(content_); }

private:
    const ContentStore& content_;
};

} // namespace platform
