// Every world of the store can be played: its picture and sky on the play field, the recycle
// chain's sky over it, and the monument only in the first world.
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "flow/screen_setup.h"
#include "platform/storage/preference_store.h"
#include "powerups/power_up_prefabs.h"
#include "powerups/rushmore_faces.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using flowtest::MainScreenGame;

struct WorldCase {
    int id;
    bool monument;
};

void PrintTo(const WorldCase& c, std::ostream* out) { *out << "world " << c.id; }

class WorldInPlay : public ::testing::TestWithParam<WorldCase> {};

TEST_P(WorldInPlay, ShowsItsPictureAndSkyAndTakesTheRecycleChain) {
    const int id = GetParam().id;
    const std::string world = "Worlds/world" + std::to_string(id);
    MainScreenGame g({.beforeBoot = [id, world](platform::PreferenceStore& prefs) {
        // Bought in an earlier run, which owned world 1 from its start.
        prefs.SetInt("worldkey1", 1);
        prefs.SetInt("worldkey" + std::to_string(id), 1);
        prefs.SetString("selectedWorldKey", world);
        prefs.SetInt("selectedSkyBack", id);
    }});
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());

    const auto* picture = g.screen().gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite.path, world);
    EXPECT_TRUE(picture->sprite.valid()) << "the world has a picture";
    const auto* sky = g.rt().FindWithTag("SkyBackground")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sky->sprite.path, "Skies/sky" + std::to_string(id));
    EXPECT_TRUE(sky->sprite.valid());
    RushmoreFaces* faces = g.screen().rushmore.get();
    EXPECT_EQ(faces && faces->gameObject().activeSelf(), GetParam().monument);
    EXPECT_EQ(g.screen().cloudEmitter->activeSelf(), !GetParam().monument) << "clouds where there is no monument";

    // The whole chain effect, as a pickup starts it: without a monument it must still end in its sky.
    g.rt().Instantiate(kRecycleChainPrefab);
    ASSERT_TRUE(g.RunUntil([&] { return g.rt().Find("RecycleChainSky") != nullptr; }, 300));
    g.game().Step(30);
    EXPECT_TRUE(g.rt().Find("RecycleChainSky")->GetComponent<engine::SpriteRenderer>()->sprite.valid());
    EXPECT_EQ(picture->color, ScreenSetup::kRecycleTint);
    EXPECT_FALSE(g.manager().gameOver) << "the game goes on";
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldInPlay,
                         ::testing::Values(WorldCase{1, true}, WorldCase{2, false}, WorldCase{3, false}, WorldCase{4, false}),
                         [](const auto& c) { return "World" + std::to_string(c.param.id); });

} // namespace
