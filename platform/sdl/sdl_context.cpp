#include "platform/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

namespace {
// SDL_Quit tears down every subsystem, so two contexts would pull SDL from under each other.
bool contextAlive = false;
} // namespace

std::unique_ptr<SdlContext> SdlContext::Create(bool withVideo, std::string& error) {
    if (contextAlive) {
        error = "SDL is already started by another context";
        return nullptr;
    }
    // The game tells a mouse from a finger itself: the mouse is finger 0 and real fingers come
    // from touch events, so SDL's stand-ins would show every press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Staying awake is the game's choice (KeepDisplayAwake), not a side effect of opening a window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this a phone's back button would leave the app instead of reaching the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Pictures are drawn scaled and rotated; nearest sampling makes their edges stair-step.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    const Uint32 flags = withVideo ? (SDL_INIT_VIDEO | SDL_INIT_EVENTS) : 0;
    if (SDL_Init(flags) != 0) {
        error = std::string("SDL_Init failed: ") + SDL_GetError();
        return nullptr;
    }
    contextAlive = true;
    std::unique_ptr<SdlContext> context(new SdlContext(withVideo));

    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("IMG_Init(PNG) failed: ") + IMG_GetError();
        return nullptr;
    }
    context->imageStarted_ = true;
    if (TTF_Init() != 0) {
        error = std::string("TTF_Init failed: ") + TTF_GetError();
        return nullptr;
    }
    context->textStarted_ = true;
    return context;
}

SdlContext::~SdlContext() {
    if (textStarted_) TTF_Quit();
    if (imageStarted_) IMG_Quit();
    SDL_Quit();
    contextAlive = false;
}

} // namespace platform
