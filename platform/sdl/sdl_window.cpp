#include "platform/sdl/sdl_window.h"

#include "engine/input/input.h"

#include <SDL.h>

#include <cmath>

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "window size must be positive";
        return nullptr;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        error = "SDL video is not started (make the SdlContext with video)";
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // A canvas with alpha: where the game leaves it transparent, the page's own video element
    // beneath it shows through. Set before the renderer makes its GL context.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#endif
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SdlWindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, flags));
    if (!window) {
        error = std::string("SDL_CreateWindow failed: ") + SDL_GetError();
        return nullptr;
    }
    // The size asked for is in pixels; on a high-density screen the window is measured in points,
    // so shrink it until the drawable is what was asked for.
    int pointW = 0;
    int pointH = 0;
    int pixelW = 0;
    int pixelH = 0;
    SDL_GetWindowSize(window.get(), &pointW, &pointH);
    SDL_GetWindowSizeInPixels(window.get(), &pixelW, &pixelH);
    if (pointW > 0 && pixelW > pointW) {
        const float density = static_cast<float>(pixelW) / static_cast<float>(pointW);
        SDL_SetWindowSize(window.get(), static_cast<int>(std::lround(width / density)),
                          static_cast<int>(std::lround(height / density)));
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(window.get());
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window)));
}

SdlWindow::SdlWindow(SdlWindowPtr window) : window_(std::move(window)) { RefreshSize(); }

SdlWindow::~SdlWindow() = default;

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate >= 24 && mode.refresh_rate <= 500) {
        return mode.refresh_rate;
    }
    return 60;
}

void SdlWindow::RefreshSize() {
    int pointW = 0;
    int pointH = 0;
    SDL_GetWindowSize(window_.get(), &pointW, &pointH);
    SDL_GetWindowSizeInPixels(window_.get(), &pixelWidth_, &pixelHeight_);
    mapper_.SetSurfaceSize(pixelWidth_, pixelHeight_, pointW, pointH);
}

SdlWindow::PumpResult SdlWindow::PumpEvents(engine::Input& input) {
    mapper_.AttachTextInput(input);
    PumpResult result;
    const bool wasPaused = paused_;
    const Uint32 ownId = SDL_GetWindowID(window_.get());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            result.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            inBackground_ = true;
            mapper_.CancelAll(input);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            inBackground_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != ownId) break;
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                result.quit = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The ups of held fingers and keys go to the other window.
                mapper_.CancelAll(input);
                break;
            default:
                break;
            }
            break;
        default:
            mapper_.Handle(event, input);
            break;
        }
    }
    mapper_.EndBatch();
    // Asked every time rather than taken from resize events: moving to a screen of another
    // density changes the pixels without resizing the window.
    const int oldW = pixelWidth_;
    const int oldH = pixelHeight_;
    RefreshSize();
    result.resized = oldW != pixelWidth_ || oldH != pixelHeight_;
    // Focus alone does not pause: a desktop player may glance at another window while the game runs,
    // and a window under a bare X server never gets focus. Hidden or backgrounded is what a phone does.
    paused_ = minimised_ || inBackground_;
    result.paused = paused_;
    result.pauseChanged = paused_ != wasPaused;
    return result;
}

} // namespace platform
