// Pictures rasterised ahead of a frame on worker threads must be the very rasters the frame would
// have made in its own calls: the same rasteriser at the same sizes, every pixel, and a picture
// that fails must fail the same way.
#include "engine/resources/asset_reader.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_raster_pool.h"
#include "tests/support/game_fixture.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The game's own pictures: their gradients, strokes and see-through parts are what must match.
class ContentFiles final : public testsupport::ContentFolderAssets {
public:
    std::optional<std::string> ReadAsset(const std::string& file, std::string* error) const override {
        if (file == "T/broken.svg") return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\"");
        return ContentFolderAssets::ReadAsset(file, error);
    }
};

struct Ask {
    const char* file;
    float width;
    float height;
    bool atDrawnSize; ///< as the software renderer asks, else as a GPU's
    bool drawn;       ///< whether a picture comes back at all
};

// Sizes a phone's menu draws at, squashed and stretched ones among them, a sky taller than the
// largest raster, pictures large enough to be made in strips, and a document that does not parse.
const Ask kAsks[] = {
    {"Skies/sky1.svg", 540.0f, 2340.0f, true, true},
    {"Skies/sky2.svg", 1080.0f, 4680.0f, true, true},
    {"Menu/play_button.svg", 401.0f, 143.0f, true, true},
    {"Menu/title_banner.svg", 333.3f, 120.7f, false, true},
    {"Thrower/dino_idle.svg", 210.0f, 260.0f, true, true},
    {"Menu/coin_counter.svg", 97.5f, 41.2f, false, true},
    {"Menu/settings_button.svg", 1.0f, 1.0f, true, true},
    {"Menu/gift_button.svg", 120.0f, 60.0f, false, true},
    {"Skies/sky3.svg", 1152.0f, 4096.0f, false, true},
    {"Worlds/world1.svg", 1080.0f, 2106.0f, true, true},
    {"T/broken.svg", 64.0f, 64.0f, true, false},
    {"T/missing.svg", 64.0f, 64.0f, false, false},
};

class PreparedPicturesTest : public testsupport::SoftwareRendererSuite {
protected:
    static platform::SdlPictureCache::Limits Threads(unsigned threads) {
        platform::SdlPictureCache::Limits limits;
        limits.rasterThreads = threads;
        return limits;
    }

    static SDL_Texture* Get(platform::SdlPictureCache& cache, const Ask& ask) {
        if (ask.atDrawnSize) {
            return cache.GetAtDrawnSize(ask.file, static_cast<int>(ask.width), static_cast<int>(ask.height), false);
        }
        return cache.Get(ask.file, ask.width, ask.height);
    }

    /// Every pixel of a texture as it holds it, alpha included.
    std::vector<Uint8> Pixels(SDL_Texture* texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) return {};
        std::vector<Uint8> pixels(static_cast<std::size_t>(w) * h * 4);
        SDL_BlendMode blend;
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_DestroyTexture(target);
        pixels.push_back(static_cast<Uint8>(w & 0xFF)); // the sizes too
        pixels.push_back(static_cast<Uint8>(h & 0xFF));
        return pixels;
    }

    ContentFiles files_;
};


TEST_F(PreparedPicturesTest, PreparedPicturesAreTheRastersTheDrawWouldHaveMadeItself) {
    testsupport::TemporaryFolder folder;
    // Rasterised on the workers; the same while they keep each raster in a folder; then read back
    // from the kept files, which the workers leave to the draw.
    for (const char* pass : {"no folder", "filling the folder", "from the kept files"}) {
        SCOPED_TRACE(pass);
        platform::SdlPictureCache inCall(renderer_, files_, Threads(0));
        platform::SdlPictureCache::Limits limits = Threads(3);
        if (std::string(pass) != "no folder") limits.rasterFolder = folder.path() / "rasters";
        platform::SdlPictureCache ahead(renderer_, files_, limits);
        // A frame's draw: everything it will ask for prepared first, then asked for in draw order.
        for (const Ask& ask : kAsks) {
            if (ask.atDrawnSize) {
                ahead.PrepareAtDrawnSize(ask.file, static_cast<int>(ask.width), static_cast<int>(ask.height));
            } else {
                ahead.Prepare(ask.file, ask.width, ask.height);
            }
        }
        for (const Ask& ask : kAsks) {
            SCOPED_TRACE(ask.file);
            SDL_Texture* expected = Get(inCall, ask);
            SDL_Texture* prepared = Get(ahead, ask);
            ASSERT_EQ(expected != nullptr, ask.drawn);
            ASSERT_EQ(prepared != nullptr, ask.drawn) << "a prepared picture was missing from its frame";
            if (ask.drawn) {
                EXPECT_EQ(Pixels(prepared), Pixels(expected));
            }
        }
        ahead.EndFrame();
        inCall.EndFrame();
        // Each picture was made once, whichever thread made it.
        EXPECT_EQ(ahead.rasterisations(), inCall.rasterisations());
    }
}

TEST_F(PreparedPicturesTest, APictureTheFrameDidNotAskForIsDroppedAndMadeAgainWhenAskedLater) {
    platform::SdlPictureCache inCall(renderer_, files_, Threads(0));
    platform::SdlPictureCache ahead(renderer_, files_, Threads(2));
    const Ask& late = kAsks[2];
    ahead.PrepareAtDrawnSize(late.file, static_cast<int>(late.width), static_cast<int>(late.height));
    // Asked at another size within the same frame: the prepared one is not of that size.
    SDL_Texture* other = ahead.GetAtDrawnSize(late.file, 380, 136, false);
    SDL_Texture* otherExpected = inCall.GetAtDrawnSize(late.file, 380, 136, false);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(otherExpected, nullptr);
    EXPECT_EQ(Pixels(other), Pixels(otherExpected));
    ahead.EndFrame();
    inCall.EndFrame();
    ahead.Prepare(kAsks[3].file, kAsks[3].width, kAsks[3].height);
    ahead.EndFrame();
    EXPECT_EQ(ahead.textureCount(), inCall.textureCount()) << "a picture nobody drew was kept";
    SDL_Texture* later = Get(ahead, kAsks[3]);
    SDL_Texture* laterExpected = Get(inCall, kAsks[3]);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(laterExpected, nullptr);
    EXPECT_EQ(Pixels(later), Pixels(laterExpected));
}

TEST_F(PreparedPicturesTest, APoolWithLittleRoomAheadServesJobsTakenInAnyOrder) {
    // One byte of room: each worker waits for the taker after every raster, and a job nobody has
    // started is made by the taker itself.
    platform::SdlRasterPool pool(2, 1);
    std::vector<std::pair<const Ask*, platform::SdlRasterPool::Ticket>> jobs;
    std::vector<std::string> sources;
    for (const Ask& ask : kAsks) {
        if (!ask.drawn) continue;
        sources.push_back(*files_.ReadAsset(ask.file, nullptr));
        jobs.emplace_back(&ask, pool.Submit(sources.back(), static_cast<int>(ask.width) / 4 + 1,
                                            static_cast<int>(ask.height) / 4 + 1));
    }
    pool.Abandon(jobs[1].second);
    for (std::size_t i = jobs.size(); i-- > 2;) {
        SCOPED_TRACE(jobs[i].first->file);
        const int w = static_cast<int>(jobs[i].first->width) / 4 + 1;
        const int h = static_cast<int>(jobs[i].first->height) / 4 + 1;
        std::string error;
        platform::SdlSurfacePtr taken = pool.Take(jobs[i].second, error);
        platform::SdlSurfacePtr direct = platform::SdlRasterPool::Rasterise(sources[i], w, h, error);
        ASSERT_TRUE(taken && direct) << error;
        ASSERT_EQ(taken->w, direct->w);
        ASSERT_EQ(taken->h, direct->h);
        for (int y = 0; y < taken->h; ++y) {
            const auto* a = static_cast<const Uint8*>(taken->pixels) + static_cast<std::ptrdiff_t>(y) * taken->pitch;
            const auto* b = static_cast<const Uint8*>(direct->pixels) + static_cast<std::ptrdiff_t>(y) * direct->pitch;
            ASSERT_TRUE(std::equal(a, a + taken->w * 4, b)) << "row " << y;
        }
    }
    std::string error;
    EXPECT_EQ(pool.Take(jobs[2].second, error), nullptr) << "a ticket was taken twice";
    // The abandoned job and the one never taken go with the pool, without waiting on anything.
}

} // namespace
