#pragma once

#include "platform/sdl/sdl_handles.h"

#include <cstdint>
#include <unordered_map>

namespace engine {
class StreamPicture;
}

namespace platform {

/// One streaming texture per picture that changes while shown (a playing video); a frame is
/// uploaded only when its picture has a newer one. Textures of pictures no longer drawn go at the
/// end of the frame.
class SdlStreamTextures {
public:
    explicit SdlStreamTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// The texture with the picture's newest frame; null while it has none.
    SDL_Texture* Get(const engine::StreamPicture& picture);
    /// Lets go of the textures that were not asked for since the last call.
    void EndFrame();

private:
    struct Entry {
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t version = ~std::uint64_t{0};
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const engine::StreamPicture*, Entry> entries_;
};

} // namespace platform
