// A headless run lays labels out with the measurer and a window draws them with the text cache:
// the two must agree to the pixel, or a label that fits in a test overflows on a phone.
#include "engine/render/draw_list.h"
#include "engine/resources/asset_reader.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct DrawnCase {
    const char* text;
    int pixelSize;
};

TEST(SdlTextMeasurer, MeasuresEveryBlockOfLinesAsLargeAsTheCacheDrawsIt) {
    // The cases cover one, two and three lines, letters that take several bytes in UTF-8, and
    // sizes from 23 to 100.
    const DrawnCase cases[] = {{"Spielen", 100},
                               {"Toca para\nreciclar", 56},
                               {"Wähle den Schwierigkeitsgrad", 37},
                               {"¡Supercombo!\n¡Genial!\nÓtimo!", 23},
                               {"+120", 64}};
    testsupport::ContentFolderAssets assets;
    platform::SdlTextMeasurer measurer(assets);
    // This surface only backs the renderer the cache needs; no text is drawn onto it, so 64 by 64
    // does not limit the labels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner scope ends the cache before the renderer is destroyed, because
        // SDL_DestroyRenderer also frees the textures that belong to it.
        platform::SdlTextCache cache(renderer, assets);
        for (const DrawnCase& c : cases) {
            engine::TextDraw draw;
            draw.text = c.text;
            draw.font = "Fonts/Comfortaa-Bold.ttf";
            draw.pixelSize = static_cast<float>(c.pixelSize);
            // Without wrapping, the newlines in the text are the only breaks, as in the split
            // below.
            draw.wrap = false;
            const platform::SdlTextCache::Rendered* rendered = cache.Get(draw);
            ASSERT_NE(rendered, nullptr) << c.text;

            std::vector<std::string> lines;
            std::istringstream text(c.text);
            // The cache takes the whole text but the measurer takes separate lines; getline drops
            // each newline, so "Toca para\nreciclar" becomes two strings.
            for (std::string line; std::getline(text, line);) lines.push_back(line);
            const engine::Vector2 block = measurer.BlockSize(draw.font, c.pixelSize, lines);
            // The measured size is cut to whole pixels before the comparison, which then allows no
            // tolerance.
            EXPECT_EQ(rendered->width, static_cast<int>(block.x)) << c.text;
            EXPECT_EQ(rendered->height, static_cast<int>(block.y)) << c.text;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

} // namespace
