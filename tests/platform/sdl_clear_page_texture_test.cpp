// A texture whose clear pages were handed back must draw exactly as SDL's own texture of the same
// raster: any byte lost or moved on the way would show on the screen.
#include "platform/sdl/sdl_clear_page_texture.h"

#include "platform/sdl/sdl_handles.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace sdl_clear_page_texture_test {

using platform::SdlSurfacePtr;
using platform::SdlTexturePtr;

class ClearPageTextureTest : public testsupport::SoftwareRendererSuite {};

/// A raster wider than a page per row, see-through above and below a band of soft shades.
SdlSurfacePtr BandedRaster(int width, int height, int bandTop, int bandBottom) {
    SdlSurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!raster) return nullptr;
    for (int y = bandTop; y < bandBottom; ++y) {
        auto* row = static_cast<std::uint8_t*>(raster->pixels) + y * raster->pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = row + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>(x + y);
            p[3] = static_cast<std::uint8_t>((x * 3 + y) % 256);
        }
    }
    SDL_SetSurfaceBlendMode(raster.get(), SDL_BLENDMODE_BLEND);
    return raster;
}

std::vector<std::uint8_t> DrawOn(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture,
                                 const SDL_Rect& drawn) {
    SDL_SetRenderDrawColor(renderer, 30, 90, 150, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 250, 200, 120);
    SDL_SetTextureAlphaMod(texture, 210);
    SDL_RenderCopy(renderer, texture, nullptr, &drawn);
    SDL_RenderPresent(renderer);
    const auto* bytes = static_cast<const std::uint8_t*>(target->pixels);
    return {bytes, bytes + static_cast<std::size_t>(target->pitch) * static_cast<std::size_t>(target->h)};
}

TEST_F(ClearPageTextureTest, DrawsAsSdlsOwnTextureWithTheClearRowsHandedBack) {
    constexpr int kWidth = 1100;
    constexpr int kHeight = 60;
    SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth + 40, kHeight + 40, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SdlSurfacePtr raster = BandedRaster(kWidth, kHeight, 25, 33);
    ASSERT_NE(raster, nullptr);

    std::size_t released = 0;
    SdlTexturePtr ours = platform::MakeClearPageTexture(renderer, raster.get(), &released);
    SdlTexturePtr sdls(SDL_CreateTextureFromSurface(renderer, raster.get()));
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(sdls, nullptr);
    // Rows of 4400 bytes: about five of the clear rows above the band and as many below fill pages.
    EXPECT_GT(released, std::size_t{4} * 4096);

    const SDL_Rect draws[] = {
        {20, 20, kWidth, kHeight},          // pixel for pixel
        {-7, 3, kWidth + 30, kHeight + 9},  // stretched past an edge
        {15, 10, kWidth / 2, kHeight / 3},  // squeezed
    };
    for (const SDL_Rect& drawn : draws) {
        SCOPED_TRACE(testing::Message() << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h);
        EXPECT_EQ(DrawOn(renderer, target.get(), ours.get(), drawn), DrawOn(renderer, target.get(), sdls.get(), drawn));
    }
    ours.reset();
    sdls.reset();
    SDL_DestroyRenderer(renderer);
}

TEST_F(ClearPageTextureTest, TakesTheRowsOfAViewOfAWiderRaster) {
    constexpr int kWidth = 1100;
    constexpr int kHeight = 30;
    SdlSurfacePtr wide(SDL_CreateRGBSurfaceWithFormat(0, kWidth + 5, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(wide, nullptr);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = static_cast<std::uint8_t*>(wide->pixels) + y * wide->pitch;
        for (int x = 0; x < kWidth + 5; ++x) {
            // Inside the view a diagonal of content; beyond it bytes the view must not take.
            const bool inside = x < kWidth;
            const std::uint32_t pixel = inside ? (x == y * 30 ? 0xFF336699u : 0u) : 0xEEEEEEEEu;
            std::memcpy(row + x * 4, &pixel, 4);
        }
    }
    SdlSurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(wide->pixels, kWidth, kHeight, 32, wide->pitch,
                                                          SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(view, nullptr);
    SdlTexturePtr ours = platform::MakeClearPageTexture(renderer_, view.get());
    ASSERT_NE(ours, nullptr);
    // Read back through a target of the raster's size, pixels as they are.
    SdlTexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(SDL_SetRenderTarget(renderer_, target.get()), 0);
    SDL_SetTextureBlendMode(ours.get(), SDL_BLENDMODE_NONE);
    ASSERT_EQ(SDL_RenderCopy(renderer_, ours.get(), nullptr, nullptr), 0);
    std::vector<std::uint32_t> read(static_cast<std::size_t>(kWidth) * kHeight, 1);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, read.data(), kWidth * 4), 0);
    SDL_SetRenderTarget(renderer_, nullptr);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint32_t expected = 0;
            std::memcpy(&expected, static_cast<std::uint8_t*>(wide->pixels) + y * wide->pitch + x * 4, 4);
            ASSERT_EQ(read[static_cast<std::size_t>(y) * kWidth + x], expected) << x << "," << y;
        }
    }
}

} // namespace sdl_clear_page_texture_test
