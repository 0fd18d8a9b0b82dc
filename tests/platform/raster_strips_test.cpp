// A large picture is made in strips of columns on several threads; put side by side they must be
// the picture made whole. The rasteriser's float arithmetic is not the same for a strip as for the
// whole, so a few edge pixels may differ by a level or so, which the eye cannot tell apart; a strip
// placed, cut or scaled wrong shows as whole columns off.
#include "platform/sdl/sdl_raster_pool.h"
#include "platform/sdl/svg_filling_document.h"
#include "platform/sdl/svg_strip_document.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

struct LargePicture {
    const char* file;
    int width;
    int height;
    bool filling; ///< told to fill the size, as the software renderer draws; else at its own proportions
};

// The largest pictures the game draws, at the sizes a 1080 x 2340 screen draws them, and the sky
// of a window of the size a desktop opens.
const LargePicture kLargePictures[] = {
    {"Skies/sky1.svg", 576, 2048, false},
    {"Skies/sky1.svg", 1152, 4096, false},
    {"Skies/sky2.svg", 1152, 4096, false},
    {"Skies/sky3.svg", 1152, 4096, false},
    {"Skies/sky4.svg", 1152, 4096, false},
    {"Skies/recycle_chain_sky.svg", 1080, 2340, true},
    {"Worlds/world1.svg", 1080, 2106, true},
    {"Worlds/world2.svg", 1080, 2106, true},
    {"Worlds/world3.svg", 1080, 2106, true},
    {"Worlds/world4.svg", 1080, 2106, true},
    {"Monument/monument.svg", 1080, 2106, true},
    {"Splash/sky.svg", 1080, 2340, true},
};

/// How far two rasters of the same size are apart, colours weighed by their cover (a colour
/// under no cover is never seen).
struct Difference {
    int largest = 0;
    long beyondTwoLevels = 0; ///< channels more than two levels apart
};

Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference difference;
    for (int y = 0; y < a.h; ++y) {
        const auto* p = static_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
        const auto* q = static_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            for (int c = 0; c < 4; ++c) {
                const int seenA = c == 3 ? p[x + 3] : p[x + c] * p[x + 3] / 255;
                const int seenB = c == 3 ? q[x + 3] : q[x + c] * q[x + 3] / 255;
                const int apart = std::abs(seenA - seenB);
                difference.largest = std::max(difference.largest, apart);
                if (apart > 2) ++difference.beyondTwoLevels;
            }
        }
    }
    return difference;
}

class RasterStripsTest : public testsupport::SdlSuite {
protected:
    std::string Document(const LargePicture& picture) {
        const std::string source = *assets_.ReadAsset(picture.file, nullptr);
        if (!picture.filling) return source;
        // The natural size only matters to a document without a viewBox, and these have one.
        return platform::SvgFillingDocument(source, 0.0f, 0.0f, picture.width, picture.height);
    }

    testsupport::ContentFolderAssets assets_;
};

TEST_F(RasterStripsTest, StripsOfTheLargestPicturesAreThePictureMadeWhole) {
    platform::SdlRasterPool pool(2, std::size_t{64} << 20);
    for (const LargePicture& picture : kLargePictures) {
        SCOPED_TRACE(picture.file);
        const std::string document = Document(picture);
        std::string error;
        const std::size_t stripsBefore = pool.stripsMade();
        platform::SdlSurfacePtr strips = pool.RasteriseInStrips(document, picture.width, picture.height, error);
        ASSERT_GT(pool.stripsMade(), stripsBefore) << "made whole, not in strips";
        platform::SdlSurfacePtr whole = platform::SdlRasterPool::Rasterise(document, picture.width, picture.height, error);
        ASSERT_TRUE(strips && whole) << error;
        ASSERT_EQ(strips->w, whole->w);
        ASSERT_EQ(strips->h, whole->h);
        const Difference difference = Compare(*strips, *whole);
        // Measured: the skies one level at most; the worlds up to 6 levels in a few hundred of
        // their 9 million channels, on the anti-aliased rims of shapes. Allowed: 8 levels (3%),
        // and more than two levels in no more than one channel in 10 000.
        const long channels = static_cast<long>(picture.width) * picture.height * 4;
        EXPECT_LE(difference.largest, 8);
        EXPECT_LE(difference.beyondTwoLevels, channels / 10000);
        if (!picture.filling) {
            EXPECT_LE(difference.largest, 1);
        }
    }
}

// The browser's pool has no workers and makes no strips: one after another on one thread they
// would only read the document again for each of them. The picture is the very raster Rasterise
// makes.
TEST_F(RasterStripsTest, APoolToldToMakeNoStripsMakesALargePictureWhole) {
    const LargePicture& sky = kLargePictures[1];
    const std::string document = Document(sky);
    ASSERT_TRUE(platform::SvgStripDocument(document, sky.width, sky.height, 0, sky.width / 3).has_value());
    platform::SdlRasterPool pool(0, std::size_t{64} << 20, nullptr, false);
    std::string error;
    platform::SdlSurfacePtr made = pool.RasteriseInStrips(document, sky.width, sky.height, error);
    platform::SdlSurfacePtr whole = platform::SdlRasterPool::Rasterise(document, sky.width, sky.height, error);
    ASSERT_TRUE(made && whole) << error;
    EXPECT_EQ(pool.stripsMade(), 0u);
    ASSERT_EQ(made->w, whole->w);
    ASSERT_EQ(made->h, whole->h);
    EXPECT_EQ(Compare(*made, *whole).largest, 0);
}

TEST_F(RasterStripsTest, OnlyADocumentWhoseStripsMapAsItsWholeIsCut) {
    const std::string tall = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"2560\" viewBox=\"0 0 720 2560\">"
                             "<rect width=\"720\" height=\"2560\" fill=\"#3366CC\"/></svg>";
    struct Case {
        const char* what;
        std::string document;
        int width;
        int height;
        bool cut;
    };
    const Case cases[] = {
        {"its own proportions, scaled to the size", tall, 1152, 4096, true},
        {"told to fill the size", platform::SvgFillingDocument(tall, 720.0f, 2560.0f, 1000, 3000), 1000, 3000, true},
        {"told to fill another size", platform::SvgFillingDocument(tall, 720.0f, 2560.0f, 1000, 3000), 1000, 2999, false},
        {"fitted inside a wider size, with margins", tall, 1300, 4096, false},
        {"no viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"2560\"><rect width=\"9\" height=\"9\"/></svg>",
         1152, 4096, false},
        {"a viewBox of other proportions",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"2560\" viewBox=\"0 0 720 2000\"></svg>", 1152, 4096, false},
        {"a size in another unit",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720mm\" height=\"2560mm\" viewBox=\"0 0 720 2560\"></svg>", 1152, 4096, false},
        {"an empty root", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"2560\" viewBox=\"0 0 720 2560\"/>",
         1152, 4096, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::SvgStripDocument(c.document, c.width, c.height, 100, 400).has_value(), c.cut);
    }
    // One that is not cut is made whole, the very raster Rasterise makes.
    platform::SdlRasterPool pool(2, std::size_t{64} << 20);
    std::string error;
    platform::SdlSurfacePtr made = pool.RasteriseInStrips(tall, 1300, 4096, error);
    platform::SdlSurfacePtr whole = platform::SdlRasterPool::Rasterise(tall, 1300, 4096, error);
    ASSERT_TRUE(made && whole) << error;
    EXPECT_EQ(pool.stripsMade(), 0u);
    ASSERT_EQ(made->w, whole->w);
    EXPECT_EQ(Compare(*made, *whole).largest, 0);
}

} // namespace
