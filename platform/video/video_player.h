#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class StreamPicture;
}

namespace platform {

/// Plays one video file of the content store at a time: the introduction video, the house videos.
/// Sound is not part of it; the game's own music keeps playing.
class VideoPlayer {
public:
    enum class State {
        Unloaded, ///< nothing opened, or unloaded
        Ready,    ///< opened, stopped at the start
        Playing,
        Paused,
        AtEnd,    ///< played to its end, or could not be read (see failed())
    };

    virtual ~VideoPlayer() = default;
    /// Opens a file of the content store, e.g. "Video/intro.webm". A file that is missing or cannot
    /// be read puts the player at its end at once and logs why; it never throws.
    virtual void Open(const std::string& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Back to the start, not playing.
    virtual void Stop() = 0;
    /// Lets go of the file, the decoder and the picture.
    virtual void Unload() = 0;
    /// Moves playback on by the frame's time; players that keep their own clock (the browser's)
    /// read it here instead.
    virtual void Update(double seconds) = 0;

    virtual State state() const = 0;
    /// Playback position in milliseconds from the start.
    virtual std::int64_t positionMs() const = 0;
    /// Length in milliseconds; 0 while unknown.
    virtual std::int64_t durationMs() const = 0;
    /// True when the last Open could not read its file.
    virtual bool failed() const = 0;
    /// Width over height of the video's picture; 0 while unknown.
    virtual float aspect() const = 0;
    /// The frame to draw, drawn by the render backend; null where the platform draws the video
    /// itself (the browser shows its own video element).
    virtual std::shared_ptr<const engine::StreamPicture> picture() const = 0;
    /// True where the platform shows the video beneath the game's drawing (the browser's element,
    /// under the canvas): the game must leave the video's rectangle transparent for it to be seen,
    /// and may draw captions and buttons over it.
    virtual bool drawnBeneathCanvas() const { return false; }
    /// Where the platform draws the video itself: the rectangle in surface pixels (top-left origin)
    /// and whether it shows. Others ignore it.
    virtual void SetScreenRect(float x, float y, float width, float height, bool visible) {
        (void)x, (void)y, (void)width, (void)height, (void)visible;
    }
};

/// Makes the players of the running platform.
class VideoPlayerFactory {
public:
    virtual ~VideoPlayerFactory() = default;
    virtual std::unique_ptr<VideoPlayer> Create() = 0;
};

} // namespace platform
