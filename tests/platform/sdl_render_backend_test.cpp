// What SDL's renderer puts on the surface for the draw list's items that are not pictures.
#include "engine/render/draw_list.h"
#include "engine/resources/asset_reader.h"
#include "platform/sdl/sdl_render_backend.h"
#include "tests/support/game_fixture.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <array>

namespace {

class NoAssets : public engine::AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string&, std::string* error) const override {
        if (error) *error = "none";
        return std::nullopt;
    }
};

std::array<int, 3> PixelAt(SDL_Surface* frame, int x, int y) {
    const auto* p = static_cast<const Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// A browser's canvas shows the page beneath wherever the game leaves it transparent; offscreen (no
// alpha in the picture) the same place comes out black. What is drawn after it shows as usual.
TEST(SdlRenderBackend, ASeeThroughRectangleClearsWhatWasDrawnBeforeItButNotWhatComesAfter) {
    NoAssets assets;
    std::string error;
    auto backend = platform::SdlRenderBackend::CreateOffscreen(100, 100, assets, error);
    ASSERT_TRUE(backend) << error;
    engine::DrawList list;
    list.Add(0, 0, engine::RectDraw{{0, 0, 100, 100}, engine::Color(1, 0, 0, 1)});
    list.Add(0, 1, engine::RectDraw{{20, 20, 60, 60}, engine::Color(0, 0, 0, 0), true});
    list.Add(0, 2, engine::RectDraw{{40, 40, 20, 20}, engine::Color(0, 0, 1, 1)});
    list.Sort();
    backend->Present(list, engine::Color(0, 1, 0, 1));
    testsupport::TemporaryFolder folder;
    const std::string file = (folder.path() / "frame.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(PixelAt(frame, 5, 5), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(PixelAt(frame, 25, 25), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(PixelAt(frame, 50, 50), (std::array<int, 3>{0, 0, 255}));
    SDL_FreeSurface(frame);
}

} // namespace
