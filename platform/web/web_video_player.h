#pragma once

#include "platform/video/video_player.h"

#include <string>

namespace platform {

/// The browser plays the video in its own element, beneath the canvas over the rectangle the game
/// gives it; the element keeps its own clock, read once a frame. Files are fetched from the site
/// (under `siteFolder`, e.g. "content/"), not read from the content package: they stay out of the
/// first download.
class WebVideoPlayer : public VideoPlayer {
public:
    explicit WebVideoPlayer(std::string siteFolder);
    ~WebVideoPlayer() override;
    WebVideoPlayer(const WebVideoPlayer&) = delete;
    WebVideoPlayer& operator=(const WebVideoPlayer&) = delete;

    void Open(const std::string& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Unload() override;
    void Update(double seconds) override;

    State state() const override { return state_; }
    std::int64_t positionMs() const override { return positionMs_; }
    std::int64_t durationMs() const override { return durationMs_; }
    bool failed() const override { return failed_; }
    float aspect() const override { return aspect_; }
    std::shared_ptr<const engine::StreamPicture> picture() const override { return nullptr; }
    bool drawnBeneathCanvas() const override { return true; }
    void SetScreenRect(float x, float y, float width, float height, bool visible) override;

private:
    void Read();
    std::string siteFolder_;
    int id_;
    State state_ = State::Unloaded;
    std::int64_t positionMs_ = 0;
    std::int64_t durationMs_ = 0;
    bool failed_ = false;
    float aspect_ = 0.0f;
};

class WebVideoPlayerFactory : public VideoPlayerFactory {
public:
    explicit WebVideoPlayerFactory(std::string siteFolder) : siteFolder_(std::move(siteFolder)) {}
    std::unique_ptr<VideoPlayer> Create() override { return std::make_unique<WebVideoPlayer>(siteFolder_); }

private:
    std::string siteFolder_;
};

} // namespace platform
