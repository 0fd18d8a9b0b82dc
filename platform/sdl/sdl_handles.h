#pragma once

#include <memory>

// Declared here rather than included so that headers of this folder stay free of SDL.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;

namespace platform {

/// Owning pointers to SDL objects, so that every early return frees what was made so far.
struct SdlHandleDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(_TTF_Font* font) const;
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlHandleDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlHandleDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlHandleDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlHandleDeleter>;
using SdlFontPtr = std::unique_ptr<_TTF_Font, SdlHandleDeleter>;

} // namespace platform
