/*
 * Ends each kind of SDL handle with its matching call, chosen by the pointer's type.
 */
#include "platform/sdl/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

void SdlHandleDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
// SDL frees a renderer's textures along with it, so texture handles must go first.
void SdlHandleDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlHandleDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlHandleDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlHandleDeleter::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }

} // namespace platform
