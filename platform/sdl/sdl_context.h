#pragma once

#include <memory>
#include <string>

namespace platform {

/// SDL, SDL_image and SDL_ttf for the life of the program. Make it first and let it go last: every
/// window, renderer, font and audio device must be gone before it quits the libraries.
class SdlContext {
public:
    /// Without video no display is needed, which is what headless screenshot runs want.
    /// Null with a reason when a library does not start, or when a context already exists.
    static std::unique_ptr<SdlContext> Create(bool withVideo, std::string& error);
    ~SdlContext();

    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool hasVideo() const { return withVideo_; }

private:
    explicit SdlContext(bool withVideo) : withVideo_(withVideo) {}

    bool withVideo_;
    bool imageStarted_ = false;
    bool textStarted_ = false;
};

} // namespace platform
