// SDL's software renderer draws a frame again only where it differs from the last one, from
// pictures rasterised or stretched to the size they are drawn; each must leave every pixel as
// drawing the frame afresh.
#include "engine/render/draw_list.h"
#include "engine/resources/asset_reader.h"
#include "platform/sdl/sdl_render_backend.h"
#include "tests/support/game_fixture.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::SpriteDraw;

/// A small PNG with a soft alpha ramp: PNGs keep their own size, so only a stretched copy fits
/// them to the size they are drawn.
std::string BadgePng(int size = 12) {
    SDL_Surface* badge = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!badge) return {};
    for (int y = 0; y < badge->h; ++y) {
        auto* row = static_cast<Uint8*>(badge->pixels) + static_cast<std::ptrdiff_t>(y) * badge->pitch;
        for (int x = 0; x < badge->w; ++x) {
            const int u = x * 12 / size;
            const int v = y * 12 / size;
            const Uint8 pixel[4] = {static_cast<Uint8>(40 + 18 * u + x % 3 * 5), 160, static_cast<Uint8>(220 - 15 * v),
                                    static_cast<Uint8>(255 - 12 * (u + v))};
            std::copy(pixel, pixel + 4, row + x * 4);
        }
    }
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SavePNG_RW(badge, out, 0) == 0;
    bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(badge);
    return bytes;
}

class Pictures final : public engine::AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string& file, std::string*) const override {
        static const std::string kBadge = BadgePng();
        if (file == "T/badge.png") return kBadge;
        static const std::string kLargeBadge = BadgePng(64);
        if (file == "T/large_badge.png") return kLargeBadge;
        static const std::map<std::string, std::string> kFiles = {
            // Soft edges and half-transparent parts, so that stretching and blending both show.
            {"T/back.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="64">)"
                           R"(<rect width="40" height="64" fill="#3080c0"/><circle cx="20" cy="30" r="14" fill="#f0d020" fill-opacity="0.6"/></svg>)"},
            {"T/hill.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20">)"
                           R"(<ellipse cx="25" cy="20" rx="25" ry="14" fill="#40a040"/></svg>)"},
            // Opaque below its skyline and see-through above it, drawn large enough to be measured
            // for what it hides.
            {"T/world.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
                            R"(<path d="M0 24 Q15 10 30 22 T60 18 V60 H0 Z" fill="#507030"/>)"
                            R"(<rect x="8" y="30" width="12" height="8" fill="#fff" fill-opacity="0.4"/></svg>)"},
            // A sky of flat bands and a soft sun: its rows repeat for long runs.
            {"T/bands.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="128">)"
                            R"(<rect width="40" height="40" fill="#203070"/><rect y="40" width="40" height="30" fill="#4060a0"/>)"
                            R"(<rect y="70" width="40" height="58" fill="#80a0d0"/><rect y="50" width="40" height="0.5" fill="#fff"/>)"
                            R"(<circle cx="28" cy="52" r="6" fill="#ffe080" fill-opacity="0.7"/></svg>)"},
            // A speck in the middle of a clear square, as a puff or a piece fills its square.
            {"T/speck.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                            R"(<circle cx="22" cy="19" r="6" fill="#e07010" stroke="#000" stroke-opacity="0.5"/></svg>)"},
            {"T/piece.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                            R"(<circle cx="8" cy="8" r="7" fill="#c03030" stroke="#000" stroke-opacity="0.5"/></svg>)"},
        };
        auto it = kFiles.find(file);
        if (it == kFiles.end()) return std::nullopt;
        return it->second;
    }
};

constexpr int kWidth = 180;
constexpr int kHeight = 320;
const Color kClear = Color::FromHex(0x1A2350);

SpriteDraw Sprite(const char* image, Rect rect, float rotation = 0.0f, float alpha = 1.0f) {
    SpriteDraw s;
    s.image = image;
    s.rect = rect;
    s.rotation = rotation;
    s.tint.a = alpha;
    return s;
}

/// A sky taller than the screen and cut at its top, a hill, a haze, a few pieces (one turned, one
/// half transparent) and a rectangle in front, at sizes that are never the rasters' own.
DrawList Scene(float skyY, float pieceX, Rect viewport = {}) {
    DrawList list;
    list.SetViewport(viewport);
    list.Add(0, -20, Sprite("T/back.svg", {-10.3f, skyY, 201.4f, 610.7f}));
    list.Add(0, -10, Sprite("T/hill.svg", {0.0f, 200.5f, 180.0f, 71.3f}));
    list.Add(0, 2, Sprite("T/piece.svg", {20.2f, 150.7f, 33.3f, 33.3f}, 0.0f, 0.5f));
    engine::RectDraw haze;  // across the whole width, behind the moving pieces
    haze.rect = {0.0f, 185.0f, 180.0f, 12.0f};
    haze.color = Color{1.0f, 1.0f, 1.0f, 0.3f};
    list.Add(0, 3, haze);
    list.Add(1, 0, Sprite("T/piece.svg", {pieceX, 80.4f, 41.5f, 41.5f}, 30.0f));
    list.Add(1, 1, Sprite("T/piece.svg", {pieceX + 50.0f, 100.0f, 27.9f, 27.9f}));
    // Squashed out of the document's proportions.
    list.Add(1, 2, Sprite("T/piece.svg", {pieceX - 40.0f, 40.0f, 30.4f, 22.6f}));
    list.Add(1, 3, Sprite("T/badge.png", {pieceX + 10.0f, 250.0f, 30.6f, 30.6f}));
    engine::RectDraw band;
    band.rect = {0.0f, 290.0f, 180.0f, 30.0f};
    band.color = Color{0.0f, 0.0f, 0.0f, 0.4f};
    list.Add(DrawList::kCanvasLayerBase, 0, band);
    list.Sort();
    return list;
}

class SoftwareDrawingTest : public testsupport::SdlSuite {
protected:
    std::unique_ptr<platform::SdlRenderBackend> Backend(int width = kWidth, int height = kHeight) {
        std::string error;
        auto backend = platform::SdlRenderBackend::CreateOffscreen(width, height, pictures_, error);
        EXPECT_TRUE(backend) << error;
        return backend;
    }

    /// The RGBA pixels of the backend's last frame.
    std::vector<Uint8> Pixels(platform::SdlRenderBackend& backend) {
        const std::string file = (folder_.path() / "frame.png").string();
        std::string error;
        EXPECT_TRUE(backend.SaveScreenshot(file, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::vector<Uint8> pixels;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            pixels.insert(pixels.end(), row, row + rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return pixels;
    }

    /// The frame as a backend that never drew before draws it.
    std::vector<Uint8> Fresh(const DrawList& list, Color clear = kClear, int width = kWidth, int height = kHeight) {
        auto backend = Backend(width, height);
        backend->Present(list, clear);
        return Pixels(*backend);
    }

    static std::size_t Differing(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
        if (a.size() != b.size()) return std::max(a.size(), b.size());
        std::size_t count = 0;
        for (std::size_t i = 0; i < a.size(); i += 4) count += !std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i);
        return count;
    }

    Pictures pictures_;
    testsupport::TemporaryFolder folder_;
};


TEST_F(SoftwareDrawingTest, RepeatedFramesDrawnWhereTheyChangedAndFromTheCopiesMatchAFreshDraw) {
    // The whole surface, and an upright area in the middle that cuts whatever reaches past it.
    for (const Rect viewport : {Rect{}, Rect{20.0f, 0.0f, 140.0f, 320.0f}}) {
        auto backend = Backend();
        ASSERT_TRUE(backend);
        const std::vector<Uint8> expected = Fresh(Scene(-300.6f, 60.0f, viewport));
        for (int frame = 1; frame <= 4; ++frame) {
            // The front pieces move every frame, so only the back is settled.
            const DrawList list = Scene(-300.6f, 60.0f + static_cast<float>(frame % 2), viewport);
            backend->Present(list, kClear);
            EXPECT_EQ(Differing(Pixels(*backend), Fresh(list)), 0u) << "frame " << frame << " viewport " << viewport.width;
        }
        EXPECT_GT(backend->stats().drawnSizeCopies, 0u) << "no picture was copied at its drawn size";
        backend->Present(Scene(-300.6f, 60.0f, viewport), kClear);
        EXPECT_EQ(Differing(Pixels(*backend), expected), 0u);
    }
}

TEST_F(SoftwareDrawingTest, AChangeBehindTheSettledLayersShowsInTheVeryNextFrame) {
    struct Case {
        const char* change;
        std::function<DrawList()> next;
        Color clear = kClear;
    };
    const Case cases[] = {
        {"the sky sinks by whole pixels", [] { return Scene(-296.6f, 60.0f); }},
        {"the sky sinks within a pixel", [] { return Scene(-300.9f, 60.0f); }},
        {"the hill fades", [] {
             DrawList list = Scene(-300.6f, 60.0f);
             DrawList faded;
             for (const auto& entry : list.entries()) {
                 auto item = entry.item;
                 if (auto* s = std::get_if<SpriteDraw>(&item); s && s->image == "T/hill.svg") s->tint.a = 0.5f;
                 faded.Add(entry.layer, entry.order, item);
             }
             faded.Sort();
             return faded;
         }},
        {"the back layer goes", [] {
             DrawList list = Scene(-300.6f, 60.0f);
             DrawList fewer;
             for (const auto& entry : list.entries()) {
                 if (auto* s = std::get_if<SpriteDraw>(&entry.item); s && s->image == "T/back.svg") continue;
                 fewer.Add(entry.layer, entry.order, entry.item);
             }
             fewer.Sort();
             return fewer;
         }},
        {"the screen moves into an upright area", [] {
             DrawList list = Scene(-300.6f, 60.0f);
             list.SetViewport({20.0f, 0.0f, 140.0f, 320.0f});
             return list;
         }},
        {"the clear colour changes", [] { return Scene(-300.6f, 60.0f); }, Color::FromHex(0x202020)},
    };
    for (const Case& c : cases) {
        auto backend = Backend();
        ASSERT_TRUE(backend);
        for (int frame = 0; frame < 3; ++frame) backend->Present(Scene(-300.6f, 60.0f), kClear);
        const DrawList next = c.next();
        backend->Present(next, c.clear);
        EXPECT_EQ(Differing(Pixels(*backend), Fresh(next, c.clear)), 0u) << c.change;
    }
}

TEST_F(SoftwareDrawingTest, APictureThatKeepsANewSizeWithinItsSizeStepMatchesAFreshDrawWithinASecond) {
    struct Case {
        const char* change;
        Rect from;
        Rect to;
        bool moving = false; ///< drawn in front, not kept in the composite of the settled layers
        float turn = 0.0f;
    };
    // 31 to 33 pixels share one size step, and so one raster.
    const Case cases[] = {
        {"grows", {60.0f, 100.0f, 31.2f, 31.2f}, {60.0f, 100.0f, 33.3f, 33.3f}},
        {"grows while it moves", {60.0f, 100.0f, 31.2f, 31.2f}, {60.0f, 100.0f, 33.3f, 33.3f}, true},
        {"shrinks while it moves", {60.0f, 100.0f, 33.3f, 33.3f}, {60.0f, 100.0f, 31.2f, 31.2f}, true},
        {"is squashed", {60.0f, 100.0f, 33.3f, 33.3f}, {60.0f, 100.0f, 33.3f, 31.2f}},
        {"turns as it grows", {60.0f, 100.0f, 31.2f, 31.2f}, {60.0f, 100.0f, 33.3f, 33.3f}, true, 25.0f},
    };
    for (const Case& c : cases) {
        const auto scene = [&](Rect rect, float rotation) {
            DrawList list;
            list.Add(1, 0, Sprite("T/piece.svg", rect, rotation));
            list.Sort();
            return list;
        };
        auto backend = Backend();
        ASSERT_TRUE(backend);
        for (int frame = 0; frame < 2; ++frame) backend->Present(scene(c.from, 0.0f), kClear);
        Rect to = c.to;
        for (int frame = 0; frame < 60; ++frame) {
            to.x = c.to.x + (c.moving ? static_cast<float>(frame % 2) : 0.0f);
            backend->Present(scene(to, c.turn), kClear);
        }
        EXPECT_EQ(Differing(Pixels(*backend), Fresh(scene(to, c.turn))), 0u) << c.change;
    }
}

TEST_F(SoftwareDrawingTest, FramesDrawnOnlyWhereTheyChangedMatchFreshDrawsFrameAfterFrame) {
    // A settled scene (a sky larger than the surface, a PNG stretched to a size of its own, a turned
    // piece, a squashed one, a haze) and one piece that moves through it, as each case says.
    struct Case {
        const char* motion;
        std::function<void(DrawList&, int frame)> moving;
        Rect viewport;
    };
    const auto piece = [](DrawList& list, Rect rect, float turn = 0.0f) {
        list.Add(2, 0, Sprite("T/piece.svg", rect, turn));
    };
    const Case cases[] = {
        {"across the corner of the stretched picture",
         [&](DrawList& l, int f) { piece(l, {95.0f + 3.0f * static_cast<float>(f), 140.3f, 20.0f, 20.0f}); }, Rect{}},
        {"turning over the turned piece",
         [&](DrawList& l, int f) { piece(l, {40.0f + 2.5f * static_cast<float>(f), 60.6f, 25.0f, 25.0f}, 11.0f * static_cast<float>(f)); }, Rect{}},
        {"turning the other way about a corner, squashed",
         [&](DrawList& l, int f) {
             SpriteDraw s = Sprite("T/piece.svg", {60.0f, 70.3f, 44.0f, 18.5f}, -23.0f * static_cast<float>(f + 1));
             s.pivot = {0.0f, 1.0f};
             l.Add(2, 0, s);
         }, Rect{}},
        {"growing as it falls past the edge",
         [&](DrawList& l, int f) {
             const float size = 20.0f + 3.3f * static_cast<float>(f);
             piece(l, {150.0f, 250.0f + 9.7f * static_cast<float>(f), size, size});
         }, Rect{}},
        {"in and out of the list",
         [&](DrawList& l, int f) {
             if (f % 3 != 1) piece(l, {70.2f, 190.0f, 30.0f, 30.0f});
         }, Rect{}},
        {"turned and mirrored, at rest, then fading and turning on the spot",
         [&](DrawList& l, int f) {
             SpriteDraw s = Sprite("T/piece.svg", {64.3f, 150.6f, 38.0f, 30.0f}, f < 4 ? 57.0f : 57.0f + static_cast<float>(f % 2),
                                   f < 3 ? 1.0f : 1.0f - 0.1f * static_cast<float>(f));
             s.flipX = true;
             l.Add(2, 0, s);
             // A small one crossing it cuts the area drawn again through it.
             piece(l, {60.0f + 5.0f * static_cast<float>(f), 160.0f, 12.0f, 12.0f});
         }, Rect{}},
        {"inside an upright area with the rest cut at its edge",
         [&](DrawList& l, int f) { piece(l, {128.0f + 4.0f * static_cast<float>(f), 112.3f, 20.0f, 20.0f}); },
         Rect{20.0f, 0.0f, 140.0f, 320.0f}},
    };
    for (const Case& c : cases) {
        const auto scene = [&](int frame) {
            DrawList list;
            list.SetViewport(c.viewport);
            // A PNG stretched past the surface on every side, and over it an SVG larger than it.
            list.AddBackdrop(0, -30, Sprite("T/badge.png", {-12.5f, -20.2f, 205.3f, 400.6f}));
            list.AddBackdrop(0, -20, Sprite("T/back.svg", {-10.3f, -300.6f, 201.4f, 610.7f}, 0.0f, 0.6f));
            list.Add(0, -10, Sprite("T/hill.svg", {-15.0f, 200.5f, 180.0f, 71.3f}));
            list.Add(1, 0, Sprite("T/badge.png", {100.0f, 120.0f, 37.4f, 37.4f}));
            list.Add(1, 1, Sprite("T/piece.svg", {50.0f, 60.0f, 41.5f, 41.5f}, 30.0f, 0.8f));
            list.Add(1, 2, Sprite("T/piece.svg", {120.0f, 40.0f, 30.4f, 22.6f}));
            // Across the right edge of the upright area, where it is stretched on the fly and cut.
            list.Add(1, 3, Sprite("T/large_badge.png", {150.0f, 100.0f, 25.3f, 25.3f}));
            engine::RectDraw haze;
            haze.rect = {0.0f, 185.0f, 180.0f, 12.0f};
            haze.color = Color{1.0f, 1.0f, 1.0f, 0.3f};
            list.Add(3, 0, haze);
            c.moving(list, frame);
            list.Sort();
            return list;
        };
        auto backend = Backend();
        ASSERT_TRUE(backend);
        for (int frame = 0; frame < 8; ++frame) {
            const DrawList list = scene(frame);
            backend->Present(list, kClear);
            ASSERT_EQ(Differing(Pixels(*backend), Fresh(list)), 0u) << c.motion << ", frame " << frame;
        }
    }
}

TEST_F(SoftwareDrawingTest, ASkyDriftingBehindOpaqueAndSeeThroughSettledLayersMatchesAFreshDrawEveryFrame) {
    // Large enough that the world's raster is measured for what it hides; the sky is a PNG
    // stretched past every edge of the surface, as a sky larger than its raster is.
    constexpr int kW = 600;
    constexpr int kH = 900;
    const auto scene = [](float skyY, int frame) {
        DrawList list;
        list.AddBackdrop(0, -30, Sprite("T/badge.png", {-20.5f, skyY, 640.3f, 1400.7f}));
        list.Add(0, -20, Sprite("T/world.svg", {0.0f, 300.0f, 600.0f, 600.0f}));
        // See-through over the sky and over the world.
        list.Add(0, -10, Sprite("T/back.svg", {350.0f, 180.0f, 120.0f, 192.0f}, 0.0f, 0.7f));
        engine::RectDraw haze;
        haze.rect = {0.0f, 240.0f, 600.0f, 20.0f};
        haze.color = Color{1.0f, 1.0f, 1.0f, 0.25f};
        list.Add(0, -5, haze);
        // In front, moving: one over the sky, one turned over the world's opaque part.
        const float f = static_cast<float>(frame);
        list.Add(1, 0, Sprite("T/piece.svg", {40.0f + 7.0f * f, 120.3f, 50.0f, 50.0f}));
        list.Add(1, 1, Sprite("T/piece.svg", {200.0f + 5.0f * f, 600.6f, 60.0f, 60.0f}, 9.0f * f));
        // At rest in front of the moving ones, over the sky: the same each frame, but what is
        // behind it changes.
        list.Add(2, 0, Sprite("T/piece.svg", {480.0f, 60.4f, 44.0f, 44.0f}));
        engine::RectDraw band;
        band.rect = {0.0f, 0.0f, 600.0f, 50.0f};
        band.color = Color{0.0f, 0.0f, 0.0f, 0.4f};
        list.Add(DrawList::kCanvasLayerBase, 0, band);
        list.Sort();
        return list;
    };
    struct Case {
        const char* drift;
        float step;  ///< how far the sky sinks each frame
        int frames;
    };
    const Case cases[] = {
        {"a whole pixel every other frame", 0.5f, 12},
        {"several pixels a frame", 3.0f, 8},
        // Past the margin kept around the part that shows.
        {"far, in large steps", 45.0f, 10},
    };
    for (const Case& c : cases) {
        auto backend = Backend(kW, kH);
        ASSERT_TRUE(backend);
        for (int frame = 0; frame < c.frames; ++frame) {
            const DrawList list = scene(-250.2f + c.step * static_cast<float>(frame), frame);
            backend->Present(list, kClear);
            ASSERT_EQ(Differing(Pixels(*backend), Fresh(list, kClear, kW, kH)), 0u) << c.drift << ", frame " << frame;
        }
    }
}

TEST_F(SoftwareDrawingTest, APictureStretchedPastTheSurfaceIsDrawnAsSdlAloneDrawsIt) {
    // SDL's own renderer with the same picture, as the picture cache makes its textures.
    const auto sdlAlone = [](const SDL_FRect& where, Uint8 alpha) {
        std::vector<Uint8> pixels;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        const std::string png = BadgePng();
        SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        SDL_Texture* texture = renderer && decoded ? SDL_CreateTextureFromSurface(renderer, decoded) : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureAlphaMod(texture, alpha);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0x1A, 0x23, 0x50, 0xFF);
            SDL_RenderClear(renderer);
            SDL_RenderCopyF(renderer, texture, nullptr, &where);
            SDL_RenderFlush(renderer);
            for (int y = 0; y < kHeight; ++y) {
                const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
                pixels.insert(pixels.end(), row, row + kWidth * 4);
            }
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(decoded);
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return pixels;
    };
    struct Case {
        const char* move;
        float startY;
        float stepY;
        float stepX;
        float alpha;
    };
    const Case cases[] = {
        {"sinks a pixel a frame", -200.4f, 1.0f, 0.0f, 1.0f},
        {"half transparent, rising in steps past the kept margin", -100.0f, -60.0f, 0.0f, 0.5f},
        {"sideways and down", -150.0f, 2.0f, -3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        auto backend = Backend();
        ASSERT_TRUE(backend);
        for (int frame = 0; frame < 5; ++frame) {
            const float f = static_cast<float>(frame);
            const Rect where{-14.6f + c.stepX * f, c.startY + c.stepY * f, 230.3f, 720.8f};
            DrawList list;
            list.AddBackdrop(0, 0, Sprite("T/badge.png", where, 0.0f, c.alpha));
            list.Sort();
            backend->Present(list, kClear);
            const std::vector<Uint8> expected =
                sdlAlone(SDL_FRect{where.x, where.y, where.width, where.height}, static_cast<Uint8>(std::lround(c.alpha * 255.0f)));
            ASSERT_FALSE(expected.empty());
            ASSERT_EQ(Differing(Pixels(*backend), expected), 0u) << c.move << ", frame " << frame;
        }
    }
}

TEST_F(SoftwareDrawingTest, ATurnedSpeckInAClearSquareIsDrawnAgainOnlyAboutTheSpeckAndMatchesAFreshDraw) {
    auto backend = Backend();
    ASSERT_TRUE(backend);
    // 60 pixels a side turned by 45 degrees reach more than 85 x 85 pixels; the speck about 30 x 30.
    constexpr long long kTurnedSquare = 85 * 85;
    for (int frame = 0; frame < 6; ++frame) {
        DrawList list;
        list.Add(0, 0, Sprite("T/back.svg", {0.0f, 0.0f, 180.0f, 320.0f}));
        list.Add(1, 0, Sprite("T/speck.svg", {50.0f + static_cast<float>(frame), 120.0f, 60.0f, 60.0f}, 45.0f));
        list.Sort();
        backend->Present(list, kClear);
        ASSERT_EQ(Differing(Pixels(*backend), Fresh(list)), 0u) << "frame " << frame;
        // The first two draw all (the second makes the composite of the settled sky); from then on
        // a step of a pixel draws the speck's two places only, not the two turned squares.
        if (frame >= 2) {
            EXPECT_LT(backend->stats().lastDrawnPixels * 4, kTurnedSquare) << "frame " << frame;
        }
    }
}

TEST_F(SoftwareDrawingTest, ASkyOfLongRunsOfEqualRowsSinkingBehindSettledLayersIsDrawnAgainWhereItsRowsChangeOnly) {
    const auto scene = [](float skyY, float skyHeight, int frame) {
        DrawList list;
        list.Add(0, -30, Sprite("T/bands.svg", {-10.3f, skyY, skyHeight * 201.4f / 720.6f, skyHeight}));
        list.Add(0, -20, Sprite("T/hill.svg", {0.0f, 200.5f, 180.0f, 71.3f}));
        list.Add(0, -10, Sprite("T/piece.svg", {120.0f, 60.4f, 34.0f, 34.0f}, 0.0f, 0.6f));
        engine::RectDraw haze;
        haze.rect = {0.0f, 150.0f, 180.0f, 14.0f};
        haze.color = Color{1.0f, 1.0f, 1.0f, 0.3f};
        list.Add(0, -5, haze);
        // In front, moving all the time.
        list.Add(1, 0, Sprite("T/piece.svg", {20.0f + 3.0f * static_cast<float>(frame), 240.3f, 30.0f, 30.0f}));
        list.Sort();
        return list;
    };
    struct Case {
        const char* sinks;
        float step; ///< per frame, once it starts
        float skyHeight;
        float skyTop; ///< before it starts to sink
    };
    const Case cases[] = {
        {"a whole pixel every other frame", 0.5f, 720.6f, -300.2f},
        {"a pixel a frame", 1.0f, 720.6f, -300.2f},
        {"three pixels a frame", 3.0f, 720.6f, -300.2f},
        // Taller than the largest raster: SDL stretches the raster as it draws. The white line
        // and the sun show.
        {"a pixel a frame, stretched from a smaller raster", 1.0f, 4900.0f, -1850.2f},
        {"three pixels a frame, stretched from a smaller raster", 3.0f, 4900.0f, -1850.2f},
    };
    const long long surface = static_cast<long long>(kWidth) * kHeight;
    for (const Case& c : cases) {
        auto backend = Backend();
        ASSERT_TRUE(backend);
        long long leastSunk = surface;
        for (int frame = 0; frame < 12; ++frame) {
            // At rest for the first three frames, so that the settled layers are kept.
            const float sunk = frame < 3 ? 0.0f : c.step * static_cast<float>(frame - 2);
            const DrawList list = scene(c.skyTop + sunk, c.skyHeight, frame);
            backend->Present(list, kClear);
            ASSERT_EQ(Differing(Pixels(*backend), Fresh(list)), 0u) << c.sinks << ", frame " << frame;
            // SDL's software renderer draws at the whole pixels the rectangle's corner cuts down to.
            const float before = frame < 4 ? 0.0f : c.step * static_cast<float>(frame - 3);
            if (frame >= 3 && static_cast<int>(c.skyTop + sunk) != static_cast<int>(c.skyTop + before)) {
                leastSunk = std::min(leastSunk, backend->stats().lastDrawnPixels);
            }
        }
        // The band edges, the sun and the moving piece, not all the sky that shows.
        EXPECT_LT(leastSunk * 3, surface) << c.sinks;
    }
}

} // namespace
