#pragma once

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_input_mapper.h"

#include <memory>
#include <string>

namespace engine {
class Input;
}

namespace platform {

/// The desktop window: a resizable, high-density aware surface and the source of input.
class SdlWindow {
public:
    struct PumpResult {
        bool quit = false;         ///< the window was closed
        bool pauseChanged = false; ///< the application went to the background or came back
        bool paused = false;       ///< whether it is in the background now (valid whether or not it changed)
        bool resized = false;      ///< the drawable size changed; width() and height() have the new one
    };

    /// Width and height in pixels of the drawing surface; needs an SdlContext with video.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height, std::string& error);
    ~SdlWindow();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Drawable pixels, which is what renderers and touches use.
    int width() const { return pixelWidth_; }
    int height() const { return pixelHeight_; }

    /// Frames a second of the display the window is on; 60 where the display does not say.
    int RefreshRate() const;

    /// Reads every pending event; touches, back and tilt go to the input queue.
    PumpResult PumpEvents(engine::Input& input);

    SDL_Window* handle() const { return window_.get(); }

private:
    explicit SdlWindow(SdlWindowPtr window);
    void RefreshSize();

    SdlWindowPtr window_;
    SdlInputMapper mapper_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool minimised_ = false;
    bool inBackground_ = false;
    bool paused_ = false;
};

} // namespace platform
