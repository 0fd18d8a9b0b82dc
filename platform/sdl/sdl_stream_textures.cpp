/*
 * Uploads changing pictures into SDL textures, one entry per picture address. Get marks the entry
 * used and copies pixels only when the version differs. EndFrame then erases unmarked entries and
 * clears the other marks, so it belongs after a frame's draws.
 */
#include "platform/sdl/sdl_stream_textures.h"

#include "engine/render/stream_picture.h"

#include <SDL.h>

namespace platform {

SDL_Texture* SdlStreamTextures::Get(const engine::StreamPicture& picture) {
    Entry& entry = entries_[&picture];
    entry.used = true;
    picture.Read([&](int width, int height, const std::uint8_t* pixels, std::uint64_t version) {
        if (!pixels || version == entry.version) return;
        // A texture's size is fixed, so going from 640x360 to 1280x720 needs a new one.
        if (!entry.texture || entry.width != width || entry.height != height) {
            entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height));
            entry.width = width;
            entry.height = height;
            if (!entry.texture) return;
        }
        // ABGR8888 is R, G, B, A in memory order on a little-endian machine, as the decoder writes them.
        SDL_UpdateTexture(entry.texture.get(), nullptr, pixels, width * 4);
        // Set only once a texture exists, so a failed creation is tried again on the next Get.
        entry.version = version;
    });
    // The all-ones version means nothing was ever uploaded.
    return entry.version == ~std::uint64_t{0} ? nullptr : entry.texture.get();
}

void SdlStreamTextures::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace platform
