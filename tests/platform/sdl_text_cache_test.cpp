/*
 * Drives the text cache with a hand-moved clock to see which label textures it keeps. One title is
 * requested in every step beside a changing score, then alone. Time passes only when the test adds
 * to it, so expiry does not depend on machine speed. The cache is local to the test body and so is
 * gone before TearDown destroys its renderer.
 */
#include "platform/sdl/sdl_text_cache.h"

#include "engine/render/draw_list.h"
#include "engine/resources/asset_reader.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

engine::TextDraw Label(const char* text) {
    engine::TextDraw draw;
    draw.text = text;
    draw.font = "Fonts/Comfortaa-Bold.ttf";
    draw.pixelSize = 40.0f;
    return draw;
}

class SdlTextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    // Runs even after a failed assertion in SetUp, so either pointer may be null. The renderer
    // goes before the surface it draws into.
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }
    platform::SdlTextCache::Limits Clocked() {
        platform::SdlTextCache::Limits limits;
        limits.unusedMs = 3000;
        // Captures the fixture, not a copy of the time, so later changes to now reach the cache.
        limits.clock = [this] { return now; };
        return limits;
    }
    static std::size_t BytesOf(const platform::SdlTextCache::Rendered* rendered) {
        return static_cast<std::size_t>(rendered->width) * static_cast<std::size_t>(rendered->height) * 4;
    }

    testsupport::ContentFolderAssets assets;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::uint64_t now = 0;
};

} // namespace

// A game shows a new score every few moments; the old ones must not pile up while the label that
// is on screen in every frame keeps its texture.
TEST_F(SdlTextCacheTest, TextsNoLongerDrawnAreDroppedAndTheOnesStillDrawnAreKept) {
    platform::SdlTextCache cache(renderer, assets, Clocked());
    const auto* title = cache.Get(Label("Binwhirl"));
    ASSERT_NE(title, nullptr);
    SDL_Texture* titleTexture = title->texture.get();
    const std::size_t titleBytes = BytesOf(title);
    // The scores span 4000 ms, so the first, drawn at 100 ms, is past the 3000 ms limit before the
    // loop ends.
    for (int score = 0; score < 40; ++score) {
        now += 100;
        ASSERT_NE(cache.Get(Label(std::to_string(score * 10).c_str())), nullptr);
        ASSERT_EQ(cache.Get(Label("Binwhirl"))->texture.get(), titleTexture)
            << "the title drawn in every frame was rendered again";
    }
    // Only the title is drawn from now on.
    for (int frame = 0; frame < 100; ++frame) {
        // Adds 5000 ms in all, so even the last score, drawn at 4000 ms, outlives its limit.
        now += 50;
        ASSERT_EQ(cache.Get(Label("Binwhirl"))->texture.get(), titleTexture);
    }
    // The slack is 1024 bytes, while a score texture of 20 by 40 pixels would take 3200.
    EXPECT_LE(cache.textureBytes(), titleBytes + 2 * 512) << "old scores are still held";
}
