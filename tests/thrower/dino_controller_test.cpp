// The thrower: when it throws, its faces, the count of plays, its costume and the wardrobe shortcut.
#include "catalogue/costume_model.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "platform/storage/preference_store.h"
#include "tests/core/gameplay_field.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using gameplaytest::GameplayField;

/// Seconds between the throws of the first pieces of a game, at 60 frames a second.
std::vector<float> ThrowGaps(GameplayField& field, int throws) {
    // A throw shows up as a change in the thrower's garbage handle, looked at once a frame. The
    // handle in last starts out empty, so the first piece counts as well.
    std::vector<float> madeAt;
    engine::ComponentHandle<GarbageItem> last;
    // The search gives up after 1200 frames, which is 20 seconds of play, so a thrower that stops
    // cannot hang the test. The result is then shorter than asked for, and the caller has to check
    // its size.
    for (int frame = 0; frame < 60 * 20 && static_cast<int>(madeAt.size()) < throws; ++frame) {
        field.Frames(1);
        if (!(field.dino().garbage == last)) {
            last = field.dino().garbage;
            madeAt.push_back(static_cast<float>(frame) / 60.0f);
        }
    }
    std::vector<float> gaps;
    // Each gap is the time between two neighbouring throws, so four throws give three gaps and
    // fewer than two give none.
    for (std::size_t i = 1; i < madeAt.size(); ++i) gaps.push_back(madeAt[i] - madeAt[i - 1]);
    return gaps;
}

// One game mode: the level that starts it and the seconds expected between throws.
struct CadenceCase {
    const char* name;
    int level;
    float gap;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name in
// failures, not the raw bytes of the struct.
void PrintTo(const CadenceCase& c, std::ostream* out) { *out << c.name; }

class ThrowCadenceTest : public ::testing::TestWithParam<CadenceCase> {};

TEST_P(ThrowCadenceTest, TheNextThrowComesWhenTheLastPieceHasFallenClearOfTheHand) {
    const CadenceCase& c = GetParam();
    GameplayField field;
    field.StartGame(c.level);
    // Four throws are needed for the three gaps checked below. A run that hit the 20 second limit
    // fails on the size, so the loop cannot pass by comparing too few gaps.
    const auto gaps = ThrowGaps(field, 4);
    ASSERT_EQ(gaps.size(), 3u);
    for (float gap : gaps) EXPECT_NEAR(gap, c.gap, 0.1f);
}

// The last argument turns the case name into the end of the test's name, as in
// Modes/ThrowCadenceTest...basic, so names must be unique and made of letters, digits or
// underscores. Three gaps of 2.6 s take 7.8 s, well inside the limit in ThrowGaps.
INSTANTIATE_TEST_SUITE_P(Modes, ThrowCadenceTest,
                         ::testing::Values(CadenceCase{"basic", 1, 1.2f}, CadenceCase{"apprentice", 4, 2.6f}),
                         [](const ::testing::TestParamInfo<CadenceCase>& c) { return c.param.name; });

// Takes the first piece away right after its arc and expects its successor one frame later, not
// after the usual gap of about 1.2 s.
TEST(ThrowCadence, APieceRemovedEarlyBringsTheNextThrowInTheSameFrame) {
    GameplayField field;
    field.StartGame(1);
    GameManagerSingleton& gm = field.manager();
    // The piece must exist before its arc can be asked about, hence the empty check first. 120
    // frames allow two seconds for the throw and the arc.
    ASSERT_TRUE(field.game().RunUntil([&] { return !gm.garbageItemsHolder.empty() && gm.garbageItemsHolder[0]->isArcFinished; }, 120));
    GarbageItem& first = *gm.garbageItemsHolder[0].get();
    // Steered into a side column over a bin, it is caught in the physics step of the next frame,
    // before the thrower looks at it.
    first.column = ConstVars::klvl2Position1;
    first.transform().SetPosition({ConstVars::klvl2Position1, first.transform().position().y, 0.0f});
    field.BinStandIn(1, first.transform().position());
    field.Frames(1);
    // One piece in the holder that is not the first one shows both halves at once: the old piece
    // was taken out and the new one was added within this single frame.
    ASSERT_EQ(gm.garbageItemsHolder.size(), 1u);
    EXPECT_NE(gm.garbageItemsHolder[0].get(), &first);
    EXPECT_EQ(field.dino().garbage.get(), gm.garbageItemsHolder[0].get());
}

// Pieces already in the air may still land and vanish during the three seconds, so counting them
// would prove nothing. The test keeps a copy of the holder and checks that whatever is left was
// already in it.
TEST(ThrowCadence, ThrowingStopsWhenTurnedOff) {
    GameplayField field;
    field.StartGame(1);
    field.Seconds(1.0f);
    field.dino().canThrowGarbage = false;
    const auto before = field.manager().garbageItemsHolder;
    field.Seconds(3.0f);
    for (const auto& piece : field.manager().garbageItemsHolder) {
        EXPECT_NE(std::find(before.begin(), before.end(), piece), before.end()) << "a piece was thrown";
    }
}

// One way for a piece to fail: a colour index, and optionally a template name that replaces the
// catalogue's entry for that colour.
struct FailedPieceCase {
    const char* name;
    int colour;
    const char* templateName; ///< put in the colour's place in the catalogue, unless null
};

void PrintTo(const FailedPieceCase& c, std::ostream* out) { *out << c.name; }

class FailedPiece : public ::testing::TestWithParam<FailedPieceCase> {};

// The tutorial asks for its pieces one at a time: a piece that cannot be made is not asked for again.
TEST_P(FailedPiece, IsNotThrownAndTheLandedPieceStaysWhereItFalls) {
    // Lets one piece finish its arc, makes a request that must fail, then watches the landed piece
    // for a second to see that the failure did not throw it again.
    const FailedPieceCase& c = GetParam();
    GameplayField field;
    field.StartGame(1);
    GameManagerSingleton& gm = field.manager();
    ASSERT_TRUE(field.game().RunUntil([&] { return !gm.garbageItemsHolder.empty() && gm.garbageItemsHolder[0]->isArcFinished; }, 120));
    // With the thrower's own throwing off, the request below is the only thing that could add a
    // piece, so a holder size of one proves that it failed.
    field.dino().canThrowGarbage = false;
    const engine::ComponentHandle<GarbageItem> landed = gm.garbageItemsHolder[0];
    // The case with colour 40 has no template name and skips this line, which matters because at()
    // throws for an index past the end.
    if (c.templateName) gm.garbageTemplates.at(static_cast<std::size_t>(c.colour)) = c.templateName;

    gm.CreateGarbageItemAtIndex(c.colour, 1);
    ASSERT_EQ(gm.garbageItemsHolder.size(), 1u) << "no piece was made";
    // Thrown again, the landed piece would hop up on a new arc.
    float rise = 0.0f;
    // rise and sideways keep the largest movement of any single frame. A falling piece gives a
    // negative y difference, which std::max drops, so rise stays exactly 0 unless the piece moves
    // up, and the exact comparisons below are sound.
    float sideways = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const engine::Vector3 before = landed->transform().position();
        field.Frames(1);
        // The handle is tested after the frame and before it is used again, since the piece could
        // have been removed during that frame.
        ASSERT_TRUE(landed);
        const engine::Vector3 after = landed->transform().position();
        rise = std::max(rise, after.y - before.y);
        sideways = std::max(sideways, std::abs(after.x - before.x));
    }
    EXPECT_EQ(rise, 0.0f);
    EXPECT_EQ(sideways, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FailedPiece,
                         ::testing::Values(FailedPieceCase{"UnknownTemplate", GarbageTypes::typeRed, "NoSuchPiece"},
                                           FailedPieceCase{"ColourOutOfTheCatalogue", 40, nullptr}),
                         [](const ::testing::TestParamInfo<FailedPieceCase>& c) { return std::string(c.param.name); });

// Uses a picture outside the face list as a marker. It is put back after every change, so the next
// change to red_1 can be seen even though it shows the same face again.
TEST(Faces, ChangeOnEveryThirdThrow) {
    GameplayField field;
    DinoController& dino = field.dino();
    dino.faceList = {"Garbage/coin", "Garbage/red_1"};
    auto* face = dino.dinoFace->GetComponent<engine::SpriteRenderer>();
    face->SetSprite("Garbage/green_0");
    field.StartGame(1);

    std::vector<int> changedAfter;
    int throws = 0;
    engine::ComponentHandle<GarbageItem> last;
    for (int frame = 0; frame < 60 * 20 && throws < 10; ++frame) {
        field.Frames(1);
        // The throw is counted before the face is looked at, so a face changed by the third throw
        // is recorded as 3 and not 2.
        if (!(dino.garbage == last)) {
            last = dino.garbage;
            ++throws;
        }
        if (face->sprite.path == "Garbage/red_1") {
            changedAfter.push_back(throws);
            face->SetSprite("Garbage/green_0");
        }
    }
    // The loop ends with the tenth throw, which leaves room for exactly the changes at 3, 6 and 9.
    EXPECT_EQ(changedAfter, (std::vector<int>{3, 6, 9}));
}

TEST(Faces, GameOverShowsTheFirstFaceAtDoubleSpeed) {
    GameplayField field;
    DinoController& dino = field.dino();
    dino.PlayGameOverDino();
    EXPECT_EQ(dino.dinoFace->GetComponent<engine::SpriteRenderer>()->sprite.path, dino.faceList.front());
    EXPECT_FLOAT_EQ(dino.anim->speed, 2.0f);
    // The doubled speed is not permanent: setting the speed afterwards replaces it.
    dino.SetDinoAnimationSpeed(1.0f);
    EXPECT_FLOAT_EQ(dino.anim->speed, 1.0f);
}

// Twelve starts go two past the limit: the stored count follows i up to 10, and the 11th and 12th
// calls leave it at 10.
TEST(Plays, TheCountOfPlaysStopsAtTen) {
    GameplayField field;
    for (int i = 1; i <= 12; ++i) {
        field.dino().GameStarAnimation(true);
        EXPECT_EQ(field.game().prefs().GetInt(ConstVars::kNumberOfPlays), std::min(i, 10));
    }
}

// Asks for a game while the thrower is still walking. The start must be held back until the walk
// ends, and must not set off another walk.
TEST(GameStart, AGameAskedForMidWalkStartsWhenTheWalkEnds) {
    GameplayField field;
    DinoController& dino = field.dino();
    dino.PlayDinoWalk();
    // Twenty frames are well short of the 84 a walk takes, so the thrower is certain to be on its
    // way.
    field.Frames(20);
    ASSERT_TRUE(dino.isWalking());
    field.RunWithoutThrowing(1);
    dino.GameStarAnimation(true);
    EXPECT_FALSE(dino.canThrowGarbage);
    // About 64 frames of the walk remain, so 90 are enough for it to end and for throwing to be
    // turned on.
    EXPECT_TRUE(field.game().RunUntil([&] { return dino.canThrowGarbage; }, 90));
    EXPECT_FALSE(dino.isWalking());
    EXPECT_NEAR(dino.transform().position().x, dino.leftLimit, 0.01f) << "it finished the walk to the left end";
    EXPECT_FLOAT_EQ(dino.transform().localScale.x, dino.leftScale);
    const float x = dino.transform().position().x;
    // Ninety frames are longer than a whole walk, so a second one would show up as a changed x.
    field.Frames(90);
    EXPECT_FLOAT_EQ(dino.transform().position().x, x) << "no further walk";
}

// 84 frames are 1.4 seconds at 60 frames a second, with one frame of tolerance either way. The
// limit of 200 keeps a walk that never ends from hanging the test.
TEST(GameStart, AWalkTakesEightyFourFrames) {
    GameplayField field;
    DinoController& dino = field.dino();
    dino.MoveDinoLeft();
    int frames = 0;
    while (dino.isWalking() && frames < 200) {
        field.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 84, 1);
}

// Two separate conditions hold throwing back. Passing false selects the objectives mode and leaves
// throwing off; startThrowingGarbage then has no effect while isTuto is set, and the same call
// works once it is cleared.
TEST(GameStart, AChallengeWaitsForItsPanelAndTheTutorialThrowsNothing) {
    GameplayField field({.tutorialPending = true});
    DinoController& dino = field.dino();
    dino.GameStarAnimation(false);
    EXPECT_TRUE(dino.isObjectivesMode);
    EXPECT_FALSE(dino.canThrowGarbage) << "the challenge panel starts it";
    dino.startThrowingGarbage(true);
    EXPECT_FALSE(dino.canThrowGarbage) << "the tutorial makes its own pieces";
    field.manager().isTuto = false;
    dino.startThrowingGarbage(true);
    EXPECT_TRUE(dino.canThrowGarbage);
}

// Nothing is stored beforehand, so after the first frame the default must be both on the sprite
// and in the preferences.
TEST(Costume, AFreshInstallWearsAndStoresTheDefaultCostume) {
    GameplayField field;
    field.Frames(1);
    EXPECT_EQ(field.game().prefs().GetString("costume1"), "Costumes/Idle/cos_hoodie_idle");
    EXPECT_EQ(field.game().prefs().GetString("costume2"), "Costumes/Jumping/cos_hoodie_jump");
    EXPECT_EQ(field.game().prefs().GetInt("faceFront"), 0);
    EXPECT_EQ(field.dino().costume->GetComponent<engine::SpriteRenderer>()->sprite.path, "Costumes/Idle/cos_hoodie_idle");
}

TEST(Costume, TheStoredCostumeIsWornAfterARestart) {
    // The preferences are written before the first screen opens, as an earlier run would have left
    // them. The pictures are garbage sprites, so they cannot be mistaken for the default costume.
    GameplayField field({.beforeBoot = [](platform::PreferenceStore& prefs) {
        prefs.SetString("costume1", "Garbage/red_1");
        prefs.SetString("costume2", "Garbage/red_2");
        prefs.SetInt("faceFront", 1);
    }});
    field.Frames(1);
    DinoController& dino = field.dino();
    EXPECT_EQ(dino.costume->GetComponent<engine::SpriteRenderer>()->sprite.path, "Garbage/red_1");
    EXPECT_EQ(dino.costumeFrame2.path, "Garbage/red_2");
    // A stored faceFront of 1 shows as the face's sorting layer.
    EXPECT_EQ(dino.dinoFace->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "DinoFaceFront");
}

TEST(Costume, APathThatNamesNoPictureKeepsThePreviousPicture) {
    GameplayField field;
    field.Frames(1);
    DinoController& dino = field.dino();
    auto* picture = dino.costume->GetComponent<engine::SpriteRenderer>();
    // Only the first frame's path is bad. The second is good, so the test can tell a kept picture
    // from a changed one.
    CostumeModel broken("Costumes/Idle/no_such_costume", "Garbage/red_2");
    dino.setCostumeFrames(&broken);
    EXPECT_FALSE(dino.costumeFrame1.valid());
    EXPECT_EQ(picture->sprite.path, "Costumes/Idle/cos_hoodie_idle");
    // Throwing shows the second frame and idling goes back to the first. As the first has no
    // picture, red_2 must stay through the idle step.
    dino.ThrowGarbage();
    EXPECT_EQ(picture->sprite.path, "Garbage/red_2");
    dino.OnIdleStart();
    EXPECT_EQ(picture->sprite.path, "Garbage/red_2") << "the idle step keeps the picture it has";
    EXPECT_EQ(field.game().prefs().GetString("costume1"), "Costumes/Idle/no_such_costume");

    // No costume at all differs from a broken one: the costume object is hidden and the stored
    // path is emptied.
    dino.setCostumeFrames(nullptr);
    EXPECT_FALSE(dino.costume->activeSelf());
    EXPECT_EQ(field.game().prefs().GetString("costume1"), "");
}

// A bare object with the tag storeMenu stands in for the wardrobe, so the test can follow opening
// and closing by looking up the tag.
TEST(Wardrobe, TappingTheThrowerOpensAndClosesTheWardrobeWhenAllowed) {
    GameplayField field;
    field.rt().RegisterTemplate("StoreMenu", [](engine::Runtime& rt) -> engine::GameObject* {
        auto& store = rt.CreateObject("Store");
        store.tag = "storeMenu";
        return &store;
    });
    DinoController& dino = field.dino();
    field.Frames(1);
    // Touches are given in screen pixels, so the thrower's world position goes through the camera
    // first.
    engine::Camera* camera = engine::Camera::main(field.rt());
    const engine::Vector3 screen = camera->WorldToScreenPoint(dino.transform().position());
    const engine::Vector2 at{screen.x, screen.y};

    field.game().Tap(at);
    EXPECT_EQ(field.rt().FindWithTag("storeMenu"), nullptr) << "not on the play field";

    dino.canOpenCostumes = true;
    field.game().Tap(at);
    EXPECT_NE(field.rt().FindWithTag("storeMenu"), nullptr);
    field.game().Tap(at);
    EXPECT_EQ(field.rt().FindWithTag("storeMenu"), nullptr);

    // canOpenCostumes is still true and the wardrobe is closed here, so only tutoVideo can be what
    // stops this tap.
    field.manager().tutoVideo = true;
    field.game().Tap(at);
    EXPECT_EQ(field.rt().FindWithTag("storeMenu"), nullptr) << "not while the introduction plays";
}

} // namespace
