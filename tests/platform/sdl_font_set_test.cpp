/*
 * Checks that a font set limited to two open fonts renders text exactly like a font opened afresh
 * at the wanted size. Each size in a fixed sequence is drawn through a new set made just for it
 * and through one long-lived set, and the dimensions, line skip and raw pixels are compared.
 * SDL_ttf must be initialised before a font is opened, which the fixture takes care of.
 */
#include "platform/sdl/sdl_font_set.h"

#include "engine/resources/asset_reader.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kFont = "Fonts/Comfortaa-Bold.ttf";
constexpr const char* kText = "Wähle +120 ¡Genial!";

struct Drawn {
    int width = 0;
    int height = 0;
    int lineSkip = 0;
    std::vector<unsigned char> pixels;
};

Drawn Draw(_TTF_Font* font) {
    Drawn drawn;
    // A null font or a failed render leaves the pixels empty, which the test rules out for the
    // expected drawing before it compares.
    if (!font) return drawn;
    drawn.lineSkip = TTF_FontLineSkip(font);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, kText, SDL_Color{255, 255, 255, 255});
    if (!surface) return drawn;
    drawn.width = surface->w;
    drawn.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied one by one because the pitch may exceed width times 4, and padding bytes
        // must not enter the comparison.
        const auto* row =
            static_cast<const unsigned char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        drawn.pixels.insert(drawn.pixels.end(), row, row + static_cast<std::ptrdiff_t>(surface->w) * 4);
    }
    SDL_FreeSurface(surface);
    return drawn;
}

class SdlFontSetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override { TTF_Quit(); }
    testsupport::ContentFolderAssets assets;
};

} // namespace

// Few fonts stay open, so most sizes are reached by changing the size of an open font: what it
// then draws and measures must be what a font opened at that size draws.
TEST_F(SdlFontSetTest, AFontThatChangedSizeDrawsAsOneOpenedAtThatSize) {
    platform::SdlFontSet few(assets, 2);
    // Five distinct sizes against a limit of two; 23 and 64 come back after others were asked for
    // in between.
    const int sizes[] = {23, 64, 37, 100, 23, 9, 64};
    for (int size : sizes) {
        // The temporary set lives until the end of the full expression, so its font is still open
        // while it is drawn.
        const Drawn expected = Draw(platform::SdlFontSet(assets, 1).Font(kFont, size));
        ASSERT_FALSE(expected.pixels.empty()) << size;
        const Drawn got = Draw(few.Font(kFont, size));
        EXPECT_EQ(got.width, expected.width) << size;
        EXPECT_EQ(got.height, expected.height) << size;
        EXPECT_EQ(got.lineSkip, expected.lineSkip) << size;
        EXPECT_TRUE(got.pixels == expected.pixels) << "the glyphs differ at " << size;
        EXPECT_LE(few.openFonts(), 2u);
    }
}
