// The first world's monument: its fitting to the screen, the faces' expressions, the smoke and the
// recycle-chain grey.
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "flow/screen_setup.h"
#include "powerups/rushmore_faces.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using flowtest::MainScreenGame;

RushmoreFaces& Faces(MainScreenGame& g) { return *g.rt().Find("RushmoreFaces")->GetComponent<RushmoreFaces>(); }

// Identifies each expression by its sprite path and returns copies, so a snapshot taken earlier
// can be compared after the faces have changed. Entry i belongs to presidents[i].
std::array<std::string, RushmoreFaces::kFaces> Expressions(RushmoreFaces& faces) {
    std::array<std::string, RushmoreFaces::kFaces> shown;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = faces.presidents[i]->GetComponent<engine::SpriteRenderer>()->sprite.path;
    }
    return shown;
}

// A screen size and the share of the view's height the monument should fill on it.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    float heightShare;
};

// GoogleTest calls this to print the parameter in its messages, instead of dumping the bytes of
// the struct.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// Height over width is about 1.78 for the first screen, 2.17 for the second and 1.96 for the
// third; only the first expects the full height.
const ScreenCase kScreens[] = {
    {"Phone1080x1920", 1080, 1920, 1.0f},
    {"Long1080x2340", 1080, 2340, 0.9f},
    {"Long1000x1960", 1000, 1960, 0.9f},
};

class MonumentFit : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MonumentFit, SpansTheWidthAndStandsOnTheBottomOfTheView) {
    const ScreenCase& c = GetParam();
    MainScreenGame g({.width = c.width, .height = c.height});
    engine::GameObject* monument = g.rt().Find("RushmoreFaces");
    const engine::Camera* camera = engine::Camera::main(g.rt());
    const engine::Vector2 drawn = monument->GetComponent<engine::SpriteRenderer>()->WorldSize();
    EXPECT_NEAR(drawn.x, 2.0f * camera->halfWidth(), 1e-3f);
    // orthographicSize is half the view's height. With a size of 5 and a share of 0.9, the
    // monument would be 9 units high.
    EXPECT_NEAR(drawn.y, 2.0f * camera->orthographicSize * c.heightShare, 1e-3f);
    const engine::Vector3 centre = monument->transform.position();
    // The view is centred on the origin, so its left edge lies at -halfWidth and its bottom at
    // -orthographicSize.
    EXPECT_NEAR(centre.x - drawn.x * 0.5f, -camera->halfWidth(), 1e-3f);
    EXPECT_NEAR(centre.y - drawn.y * 0.5f, -camera->orthographicSize, 1e-3f);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, MonumentFit, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

TEST(Monument, FacesKeepTheirExpressionsUntilTheFirstGameAndChangeFromThenOn) {
    MainScreenGame g;
    RushmoreFaces& faces = Faces(g);
    const auto atStart = Expressions(faces);
    g.game().Step(10 * 60);
    EXPECT_EQ(Expressions(faces), atStart);

    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    EXPECT_TRUE(faces.isChangeEnabled);
    // Counts per face, so two faces changing in one frame add two. Of 40 chances about 20 come up,
    // and a quarter of those pick the expression already shown, which leaves about 15 changes; the
    // bound of 5 allows for bad luck.
    int changes = 0;
    auto last = Expressions(faces);
    for (int i = 0; i < 20 * 60; ++i) {
        g.game().Step();
        const auto now = Expressions(faces);
        for (std::size_t f = 0; f < now.size(); ++f) changes += now[f] != last[f];
        last = now;
    }
    // Ten rounds of four even chances, each landing on one of four expressions.
    EXPECT_GE(changes, 5);
}

TEST(Monument, AFaceWithoutExpressionsIsLeftAlone) {
    MainScreenGame g;
    RushmoreFaces& faces = Faces(g);
    const auto atStart = Expressions(faces);
    // Face 2 now has nothing to choose from, while the others keep their lists and must still
    // change.
    faces.faceSprites[2].clear();
    for (int round = 0; round < 30; ++round) faces.changePresidentFace();
    const auto after = Expressions(faces);
    EXPECT_EQ(after[2], atStart[2]);
    EXPECT_NE(after, atStart);
}

TEST(Monument, OnALongScreenTheSmokeMovesOnceHoweverOftenTheMonumentComesBack) {
    MainScreenGame normal;
    // Copied in the monument's own frame from a screen without the shift, as the reference for the
    // long one.
    const engine::Vector3 normalSmoke = Faces(normal).smoke->transform.localPosition;
    MainScreenGame tall({.width = 1080, .height = 2340});
    ScreenSetup& screen = tall.screen();
    // One hide and two shows: a shift applied on each show would add up and miss the expected
    // offset.
    screen.HideRushmore(true);
    screen.HideRushmore(false);
    screen.HideRushmore(false);
    tall.game().Step();
    // The shift is in world units, not in the monument's frame, which is fitted to the screen.
    const engine::Transform& monument = Faces(tall).transform();
    // TransformPoint carries the unshifted place through the tall monument's scale and position,
    // so the difference is the shift alone.
    const engine::Vector3 moved = Faces(tall).smoke->transform.position() - monument.TransformPoint(normalSmoke);
    EXPECT_NEAR(moved.x, RushmoreFaces::kLongScreenSmokeShift.x, 1e-4f);
    EXPECT_NEAR(moved.y, RushmoreFaces::kLongScreenSmokeShift.y, 1e-4f);
    EXPECT_TRUE(Faces(tall).smoke->activeSelf());
}

TEST(Monument, TheRecycleChainGreysTheFacesAndTheWorldUntilItEnds) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    RushmoreFaces& faces = Faces(g);
    const engine::Color grey{169.0f / 255.0f, 169.0f / 255.0f, 169.0f / 255.0f, 1.0f};
    // The test greys the faces itself, so the white check further down shows that
    // ShowNormalBackground restores them.
    faces.SetRushmoreFaceColor(grey);
    g.screen().showRecycleChainSky();
    g.game().Step(30);
    auto* world = g.rt().Find("Background")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(world->color, ScreenSetup::kRecycleTint);
    EXPECT_NE(g.rt().Find("RecycleChainSky"), nullptr);

    g.screen().ShowNormalBackground();
    // Leaves time for the fade to finish, since the chain's sky must be gone by then as well as
    // the tint.
    g.game().Step(90);
    EXPECT_EQ(world->color, engine::Color::White());
    for (const auto& face : faces.presidents) EXPECT_EQ(face->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
    EXPECT_EQ(g.rt().Find("RecycleChainSky"), nullptr) << "the chain's sky fades out and goes";

    // The next chain tints again: the fade does not keep painting the world white.
    g.screen().showRecycleChainSky();
    g.game().Step(5);
    EXPECT_EQ(world->color, ScreenSetup::kRecycleTint);
}

} // namespace
