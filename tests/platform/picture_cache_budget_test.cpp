// The picture cache's budget binds between frames, never inside one: a frame whose pictures come
// to more than the budget keeps every raster it drew until it ends, where dropping the oldest would
// rasterise it again at its next draw in the same frame, and again every frame after.
#include "platform/sdl/sdl_picture_cache.h"
#include "tests/support/content_folder_assets.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

struct Draw {
    const char* file;
    int width;
    int height;
    bool atDrawnSize; ///< as the software renderer asks, else as a GPU's
};

const Draw kFrame[] = {
    {"Menu/play_button.svg", 120, 43, true},
    {"Menu/close_button.svg", 40, 40, false},
    {"Menu/gift_button.svg", 60, 30, true},
};

class PictureCacheBudgetTest : public testsupport::SoftwareRendererSuite {
protected:
    static SDL_Texture* Get(platform::SdlPictureCache& cache, const Draw& draw) {
        if (draw.atDrawnSize) return cache.GetAtDrawnSize(draw.file, draw.width, draw.height, false);
        return cache.Get(draw.file, static_cast<float>(draw.width), static_cast<float>(draw.height));
    }

    testsupport::ContentFolderAssets files_;
};

TEST_F(PictureCacheBudgetTest, AFramesPicturesStayWhileItDrawsThoughTheyAreOverTheBudget) {
    platform::SdlPictureCache::Limits limits;
    limits.rasterThreads = 0;
    // Room for the first picture alone, by bytes or by count: each later one is over the budget.
    for (const auto& [name, entries, bytes] : {std::tuple{"by bytes", std::size_t{256}, std::size_t{120 * 43 * 4}},
                                               std::tuple{"by count", std::size_t{1}, std::size_t{64} << 20}}) {
        SCOPED_TRACE(name);
        limits.maxTextures = entries;
        limits.maxTextureBytes = bytes;
        platform::SdlPictureCache cache(renderer_, files_, limits);
        // The frame draws its pictures twice, as the software renderer looks them up before it draws
        // them: the second pass finds every one where the first left it.
        std::vector<SDL_Texture*> first;
        for (const Draw& draw : kFrame) first.push_back(Get(cache, draw));
        for (std::size_t i = 0; i < std::size(kFrame); ++i) {
            SCOPED_TRACE(kFrame[i].file);
            ASSERT_NE(first[i], nullptr);
            EXPECT_EQ(Get(cache, kFrame[i]), first[i]) << "a picture the frame drew was dropped and made again";
        }
        EXPECT_EQ(cache.rasterisations(), std::size(kFrame));
        EXPECT_EQ(cache.textureCount(), std::size(kFrame));

        cache.EndFrame();
        // The next frame draws one picture: the budget binds again on what it no longer draws.
        ASSERT_NE(Get(cache, kFrame[2]), nullptr);
        ASSERT_NE(Get(cache, {"Menu/back_button.svg", 50, 50, true}), nullptr);
        EXPECT_LE(cache.textureCount(), 2u);
        EXPECT_EQ(Get(cache, kFrame[2]), Get(cache, kFrame[2]));
        EXPECT_EQ(cache.rasterisations(), std::size(kFrame) + 1);
    }
}

} // namespace
