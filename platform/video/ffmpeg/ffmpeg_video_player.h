#pragma once

#include "platform/video/ffmpeg/ffmpeg_library.h"
#include "platform/video/video_player.h"

#include <filesystem>

namespace platform {

/// Decodes with FFmpeg's libraries on a worker thread, a few frames ahead, and shows each frame when
/// the frame clock reaches its time, so that a slow frame of the game never speeds the video up.
class FfmpegVideoPlayer : public VideoPlayer {
public:
    /// FFmpeg's functions, or null with the reason; asked at each Open.
    using Loader = const FfmpegLibrary* (*)(std::string& error);

    /// Paths given to Open are read under contentRoot. A player that waits for its frames shows
    /// exactly the frame due at each moment, however slow the decoder: for screenshots and recordings.
    /// Without FFmpeg's libraries every Open fails as a file that cannot be read does.
    explicit FfmpegVideoPlayer(std::filesystem::path contentRoot, bool waitForFrames = false,
                               Loader loader = &FfmpegLibrary::Shared);
    ~FfmpegVideoPlayer() override;

    void Open(const std::string& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Unload() override;
    void Update(double seconds) override;

    State state() const override { return state_; }
    std::int64_t positionMs() const override { return static_cast<std::int64_t>(positionMs_); }
    std::int64_t durationMs() const override;
    bool failed() const override { return failed_; }
    float aspect() const override;
    std::shared_ptr<const engine::StreamPicture> picture() const override;

private:
    struct Decoder;
    std::filesystem::path root_;
    bool waitForFrames_;
    Loader loader_;
    std::unique_ptr<Decoder> decoder_;
    State state_ = State::Unloaded;
    double positionMs_ = 0.0;
    bool failed_ = false;
};

class FfmpegVideoPlayerFactory : public VideoPlayerFactory {
public:
    FfmpegVideoPlayerFactory(std::filesystem::path contentRoot, bool waitForFrames)
        : root_(std::move(contentRoot)), waitForFrames_(waitForFrames) {}
    std::unique_ptr<VideoPlayer> Create() override { return std::make_unique<FfmpegVideoPlayer>(root_, waitForFrames_); }

private:
    std::filesystem::path root_;
    bool waitForFrames_;
};

} // namespace platform
