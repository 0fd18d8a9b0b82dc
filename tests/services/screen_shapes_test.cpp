// Screens that are not phones: a tablet held upright, a wide desktop window, a window on its side.
// The game plays in an upright 9:16 area in the middle of such a screen, every screen of it laid
// out as on a 1080 x 1920 phone, taps landing where things are drawn, and the scenery carried on to
// the screen's edges.
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "flow/screen_setup.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_render_backend.h"
#include "tests/flow/main_screen_game.h"
#include "tests/support/game_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using flowtest::MainScreenGame;

struct Shape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Shape& c, std::ostream* out) { *out << c.name; }

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

/// Rectangles in the game's screen pixels, origin bottom-left.
engine::Rect Union(std::optional<engine::Rect> a, engine::Rect b) {
    if (!a) return b;
    const float left = std::min(a->x, b.x);
    const float bottom = std::min(a->y, b.y);
    const float right = std::max(a->x + a->width, b.x + b.width);
    const float top = std::max(a->y + a->height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// What the pictures of a world object and its children cover on the game's screen.
engine::Rect DrawnWorldRect(engine::Runtime& rt, const std::string& name) {
    engine::GameObject* object = rt.Find(name);
    if (!object) throw std::runtime_error("no object named " + name);
    const engine::Camera* camera = engine::Camera::main(rt);
    std::optional<engine::Rect> covered;
    for (const engine::SpriteRenderer* picture : object->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!picture->enabled || !picture->sprite.valid()) continue;
        const engine::Vector2 size = picture->WorldSize() * camera->PixelsPerUnit();
        const engine::Vector3 at = camera->WorldToScreenPoint(picture->transform().position());
        const engine::Vector2 pivot = picture->sprite.pivot;
        covered = Union(covered, {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y});
    }
    if (!covered) throw std::runtime_error(name + " draws nothing");
    return *covered;
}

engine::Rect ElementRect(engine::Runtime& rt, const std::string& name) {
    engine::GameObject* object = rt.Find(name);
    if (!object) throw std::runtime_error("no element named " + name);
    return object->GetComponent<engine::RectTransform>()->ScreenRect();
}

/// A point of an element (share of its width and height) as it is drawn on the whole surface
/// (origin bottom-left, as a finger gives it): where the frame's draw list puts the game's screen,
/// plus the element's place in it.
engine::Vector2 DrawnPoint(engine::Runtime& rt, const std::string& name, engine::Vector2 share) {
    const engine::Rect viewport = rt.lastDrawList().viewport();
    const engine::Rect r = ElementRect(rt, name);
    const float surfaceBottom = static_cast<float>(rt.surfaceHeight()) - (viewport.y + viewport.height);
    return {viewport.x + r.x + r.width * share.x, surfaceBottom + r.y + r.height * share.y};
}

/// A rectangle as a share of the game's screen, so that layouts of two sizes compare.
engine::Rect Share(engine::Runtime& rt, engine::Rect r) {
    const float w = static_cast<float>(rt.screenWidth());
    const float h = static_cast<float>(rt.screenHeight());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void ExpectSameShare(const engine::Rect& wide, const engine::Rect& phone, const std::string& what) {
    constexpr float kSlack = 0.004f; // under a pixel's rounding on either screen
    EXPECT_NEAR(wide.x, phone.x, kSlack) << what;
    EXPECT_NEAR(wide.y, phone.y, kSlack) << what;
    EXPECT_NEAR(wide.width, phone.width, kSlack) << what;
    EXPECT_NEAR(wide.height, phone.height, kSlack) << what;
}

class WideScreen : public ::testing::TestWithParam<Shape> {
protected:
    std::unique_ptr<MainScreenGame> Boot() const {
        return std::make_unique<MainScreenGame>(
            MainScreenGame::Options{.width = GetParam().width, .height = GetParam().height});
    }
};

/// Where the menu's parts lie, as shares of the game's screen. One game runs at a time, so layouts
/// of two sizes are read one after the other.
std::vector<engine::Rect> MenuShares(MainScreenGame& g) {
    g.game().Step(30);
    std::vector<engine::Rect> shares;
    for (const char* element : {"PlayButton", "TitleBanner", "GiftButton", "OutfitButton"}) {
        shares.push_back(Share(g.rt(), ElementRect(g.rt(), element)));
    }
    for (const char* object : {"Dino", "Face0", "Face3"}) shares.push_back(Share(g.rt(), DrawnWorldRect(g.rt(), object)));
    return shares;
}

TEST_P(WideScreen, PlaysInAnUprightColumnInTheMiddle) {
    auto game = Boot();
    MainScreenGame& g = *game;
    g.game().Step();
    const engine::Rect area = g.rt().playArea();
    EXPECT_FLOAT_EQ(area.height, static_cast<float>(GetParam().height));
    EXPECT_NEAR(area.width / area.height, 9.0f / 16.0f, 1.0f / area.height);
    EXPECT_NEAR(area.x, (static_cast<float>(GetParam().width) - area.width) * 0.5f, 0.5f);
    EXPECT_EQ(g.rt().lastDrawList().viewport(), area);
}

TEST_P(WideScreen, TheMenuIsLaidOutAsOnAPhone) {
    std::vector<engine::Rect> phoneShares;
    {
        MainScreenGame phone;
        phoneShares = MenuShares(phone);
    }
    auto game = Boot();
    MainScreenGame& wide = *game;
    const std::vector<engine::Rect> wideShares = MenuShares(wide);
    const char* names[] = {"PlayButton", "TitleBanner", "GiftButton", "OutfitButton", "Dino", "Face0", "Face3"};
    for (std::size_t i = 0; i < wideShares.size(); ++i) ExpectSameShare(wideShares[i], phoneShares[i], names[i]);

    const engine::Rect play = ElementRect(wide.rt(), "PlayButton");
    EXPECT_FALSE(Overlap(play, DrawnWorldRect(wide.rt(), "Dino"))) << "the play button covers the thrower";
    for (const char* face : {"Face0", "Face1", "Face2", "Face3"}) {
        EXPECT_FALSE(Overlap(play, DrawnWorldRect(wide.rt(), face))) << "the play button sits on " << face;
    }
}

TEST_P(WideScreen, ATapOnTheDrawnPlayButtonStartsAGame) {
    auto game = Boot();
    MainScreenGame& g = *game;
    g.game().Step(30);
    // Near its right end: a tap read without the play area's offset lands past the button.
    g.game().Tap(DrawnPoint(g.rt(), "PlayButton", {0.92f, 0.5f}));
    EXPECT_TRUE(g.RunUntil([&] { return g.screen().isGamePlay; }, 30));
}

TEST_P(WideScreen, TheScenerySpansTheWholeWidth) {
    std::string error;
    auto sdl = platform::SdlContext::Create(false, error);
    ASSERT_TRUE(sdl) << error;
    auto game = Boot();
    MainScreenGame& g = *game;
    g.game().Step(30);
    const engine::Rect area = g.rt().playArea();
    ASSERT_GT(area.x, 0.0f) << "no sides to cover";

    const int width = GetParam().width;
    const int height = GetParam().height;
    auto backend = platform::SdlRenderBackend::CreateOffscreen(width, height, g.game().session().assets(), error);
    ASSERT_TRUE(backend) << error;
    // The clear colour is what shows where nothing is drawn; a colour no scenery picture uses.
    const engine::Color clear = engine::Color::FromHex(0xFF00FF);
    backend->Present(g.rt().lastDrawList(), clear);
    testsupport::TemporaryFolder folder;
    const std::string file = (folder.path() / "frame.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(frame, nullptr);

    const int left = static_cast<int>(area.x);
    const int right = static_cast<int>(area.x + area.width);
    long uncovered = 0;
    long firstX = -1;
    long firstY = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
        for (int x = 0; x < width; ++x) {
            const Uint8* p = row + x * 4;
            if (p[0] == 255 && p[1] == 0 && p[2] == 255) {
                if (uncovered++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    SDL_FreeSurface(frame);
    EXPECT_EQ(uncovered, 0) << "first at " << firstX << "," << firstY << "; the play area runs from " << left
                            << " to " << right;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideScreen,
                         ::testing::Values(Shape{"tablet_1536x2048", 1536, 2048}, Shape{"wide_1200x1920", 1200, 1920},
                                           Shape{"landscape_1280x720", 1280, 720}),
                         ShapeName);

/// Phones keep their whole screen and the layout they had: nothing moves into a column.
class PhoneScreen : public ::testing::TestWithParam<Shape> {};

TEST_P(PhoneScreen, KeepsTheWholeScreen) {
    MainScreenGame g({.width = GetParam().width, .height = GetParam().height});
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    EXPECT_EQ(g.rt().playArea(), whole);
    EXPECT_EQ(g.rt().screenWidth(), GetParam().width);
    const engine::Rect play = ElementRect(g.rt(), "PlayButton");
    g.game().Tap({play.x + play.width * 0.5f, play.y + play.height * 0.5f});
    EXPECT_TRUE(g.RunUntil([&] { return g.screen().isGamePlay; }, 30));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneScreen,
                         ::testing::Values(Shape{"classic_1080x1920", 1080, 1920}, Shape{"tall_1080x2340", 1080, 2340},
                                           Shape{"narrowest_900x2100", 900, 2100}),
                         ShapeName);

} // namespace
