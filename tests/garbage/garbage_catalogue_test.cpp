// What the throw routine makes: colours by mode, the waste codes of every picture index, coin
// pieces and the bubbles.
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "garbage/waste_codes.h"
#include "tests/core/gameplay_field.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using gameplaytest::GameplayField;

// One run of picture indices of a colour that share both codes. Both ends of the range are
// included, so a single picture has the same first and last index.
struct CodeRow {
    int colour;
    int firstIndex;
    int lastIndex;
    int category;
    int name;
};

constexpr int kTemplateName = -1; // the template's own name code, none for every template we ship

// Every colour and picture index the catalogue gives a meaning to.
const CodeRow kCodes[] = {
    {1, 0, 4, WasteCategory::glass, WasteName::glassbottle},
    {1, 5, 7, WasteCategory::glass, WasteName::glasspot},
    {2, 0, 2, WasteCategory::organic, WasteName::fruit},
    {2, 3, 3, WasteCategory::organic, WasteName::none},
    {2, 4, 6, WasteCategory::organic, WasteName::fruit},
    {2, 7, 7, WasteCategory::organic, WasteName::egg},
    {2, 8, 9, WasteCategory::organic, WasteName::fruit},
    {2, 10, 10, WasteCategory::organic, WasteName::pizza},
    {2, 11, 11, WasteCategory::organic, WasteName::fruit},
    {3, 0, 2, WasteCategory::metal, WasteName::none},
    {3, 3, 3, WasteCategory::metal, WasteName::sodacan},
    {3, 4, 5, WasteCategory::metal, WasteName::none},
    {3, 6, 6, WasteCategory::metal, WasteName::sodacan},
    {3, 7, 7, WasteCategory::metal, WasteName::tincan},
    {3, 8, 9, WasteCategory::plastic, WasteName::none},
    {3, 10, 12, WasteCategory::plastic, WasteName::plasticbottle},
    {4, 0, 0, WasteCategory::cardboard, WasteName::newspaper},
    {4, 1, 1, WasteCategory::cardboard, WasteName::paperball},
    {4, 2, 3, WasteCategory::cardboard, WasteName::box},
    {4, 4, 7, WasteCategory::paper, kTemplateName},
};

// The ranges of a colour do not overlap, so the first match is the sole one. Colour 3 with index 6
// passes over 0-2, 3 and 4-5 and stops at 6-6, metal and soda can; index 13 matches nothing and
// gives null.
const CodeRow* ExpectedCodes(int colour, int index) {
    for (const CodeRow& row : kCodes) {
        if (row.colour == colour && index >= row.firstIndex && index <= row.lastIndex) return &row;
    }
    return nullptr;
}

// Builds paths that end in an underscore and the index, the form PictureIndex reads back: "green"
// with 8 gives Garbage/green_0 to Garbage/green_7.
std::vector<std::string> Pictures(const std::string& colour, int count) {
    std::vector<std::string> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back("Garbage/" + colour + "_" + std::to_string(i));
    return pictures;
}

/// The picture index a piece was drawn with, read back from its picture's path.
int PictureIndex(const GarbageItem& piece) {
    const std::string& path = piece.spriteRenderer->sprite.path;
    // Cutting at the last underscore copes with two digits: Garbage/red_11 gives 11. A path that
    // does not end in a number makes std::stoi throw, which fails the test.
    return std::stoi(path.substr(path.rfind('_') + 1));
}

// Draws at random until chance has covered the whole table, and compares each piece with the row
// for the colour and index it really got.
TEST(GarbageCatalogue, EveryPictureIndexGivesItsWasteCodes) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    gm.level = 2; // all four colours
    // The list lengths match the last index of each colour in kCodes plus one. A longer list would
    // draw an index without a row and stop at the null check.
    gm.greenGarbage = Pictures("green", 8);
    gm.redGarbage = Pictures("red", 12);
    gm.yellowGarbage = Pictures("yellow", 13);
    gm.blueGarbage = Pictures("blue", 8);

    // Pairs are needed because the same index occurs under several colours.
    std::set<std::pair<int, int>> seen;
    for (int draw = 0; draw < 1500; ++draw) {
        gm.createGarbageAtPosition({0.0f, 2.0f, 0.0f}, nullptr);
        GarbageItem& piece = *gm.garbageItemsHolder.back().get();
        const int colour = GarbageTags::IndexOf(piece.gameObject().tag);
        const int index = PictureIndex(piece);
        const CodeRow* row = ExpectedCodes(colour, index);
        ASSERT_NE(row, nullptr) << "colour " << colour << " index " << index;
        EXPECT_EQ(piece.wasteCategory, row->category) << "colour " << colour << " index " << index;
        EXPECT_EQ(piece.wasteName, row->name) << "colour " << colour << " index " << index;
        seen.insert({colour, index});
        // Taking the piece out again keeps the list from growing over 1500 draws; the reference
        // must not be used past this point.
        piece.removeGarbageFromScene();
        // A frame on every fiftieth draw, 30 in all, keeps the engine running without paying for
        // 1500 frames.
        if (draw % 50 == 0) field.Frames(1);
    }
    // The sum is 41 pairs. If colours and pictures are drawn evenly, the rarest pair, a yellow
    // one, comes up about once in 52 draws, so 1500 draws leave practically no chance of a miss.
    EXPECT_EQ(seen.size(), 8u + 12u + 13u + 8u) << "every index of every colour was drawn";
}

TEST(GarbageCatalogue, NameRuleLeavesOtherColoursAndLargeBlueIndicesAlone) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    GarbageItem& piece = field.Piece(1, 0.0f, 0.0f);
    // The name is set beforehand so that a call that writes nothing can be told from one that
    // writes none.
    piece.wasteName = WasteName::glasspot;
    gm.SetGarbageName(1, 7, piece);
    EXPECT_EQ(piece.wasteName, WasteName::glasspot);
    gm.SetGarbageName(4, 9, piece);
    EXPECT_EQ(piece.wasteName, WasteName::glasspot);
    // Red index 3 has no name of its own, and the rule writes none over the old name instead of
    // leaving it. A piece therefore cannot keep a stale name here.
    gm.SetGarbageName(2, 3, piece);
    EXPECT_EQ(piece.wasteName, WasteName::none);
    // 0 and 5 lie just outside the colours 1 to 4 and give an empty path.
    EXPECT_TRUE(gm.GetRandomGarbagePicture(0).empty());
    EXPECT_TRUE(gm.GetRandomGarbagePicture(5).empty());
    // rfind with a start of 0 can match at the beginning alone, so this asks whether the path
    // starts with the yellow prefix.
    EXPECT_EQ(gm.GetRandomGarbagePicture(3).rfind("Garbage/yellow_", 0), 0u);
}

struct ColourCase {
    int level;
    bool blueAllowed;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << "level " << c.level; }

class ColoursByModeTest : public ::testing::TestWithParam<ColourCase> {};

// Counts the colours from three separate sources in one loop: ordinary throws, rain and the
// recycle chain. Each has to respect the mode.
TEST_P(ColoursByModeTest, ThreeColourModesNeverThrowRainOrChainBlue) {
    const ColourCase c = GetParam();
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    gm.level = c.level;
    std::map<int, int> thrown;
    std::map<int, int> rain;
    std::map<int, int> chain;
    for (int draw = 0; draw < 3000; ++draw) {
        gm.createGarbageAtPosition({0.0f, 2.0f, 0.0f}, nullptr);
        GarbageItem& piece = *gm.garbageItemsHolder.back().get();
        ++thrown[GarbageTags::IndexOf(piece.gameObject().tag)];
        piece.removeGarbageFromScene();
        GarbageItem* drop = gm.createGarbageForRainAtposition({0.0f, 6.0f, 0.0f});
        ASSERT_NE(drop, nullptr);
        // A rain piece carries the tag garbageRain, so its colour has to be read from the
        // template's name.
        ++rain[GarbageTags::IndexOf(drop->templateName)];
        EXPECT_EQ(drop->gameObject().tag, "garbageRain");
        // Rain pieces are in no list, as the last check shows, so the object is destroyed directly
        // and not through the removal used for thrown pieces.
        drop->gameObject().Destroy();
        gm.ChangeActiveGarbage();
        // The chain's colour counts from 0 while the tags count from 1: a value of 2 is colour 3,
        // yellow.
        ++chain[gm.randomGarbageType + 1];
        if (draw % 100 == 0) field.Frames(1);
    }
    for (const auto* counts : {&thrown, &rain, &chain}) {
        // count on a map gives 0 or 1 for a key, so these checks ask whether a colour occurred,
        // not how often. Unlike the index operator it adds no entry.
        EXPECT_EQ(counts->count(0), 0u) << "colour index 0 is never made";
        for (int colour = 1; colour <= 3; ++colour) EXPECT_GT(counts->count(colour), 0u) << colour;
        // Works both ways: blue must be absent from levels 1 and 4, and must turn up in levels 2
        // and 3.
        EXPECT_EQ(counts->count(4) > 0, c.blueAllowed);
    }
    EXPECT_TRUE(gm.garbageItemsHolder.empty()) << "rain pieces stay out of the lists";
}

INSTANTIATE_TEST_SUITE_P(Modes, ColoursByModeTest,
                         ::testing::Values(ColourCase{1, false}, ColourCase{4, false}, ColourCase{2, true},
                                           ColourCase{3, true}));

// Checks the body's settings right after creation and then its movement, since a dynamic body is
// moved by the physics and not by the game's speed.
TEST(GarbageCatalogue, RainPiecesAreSolidHeavyBodiesDrawnInFront) {
    GameplayField field;
    GarbageItem* drop = field.manager().createGarbageForRainAtposition({1.0f, 6.0f, 0.0f});
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->isRain);
    EXPECT_EQ(drop->rigidBody->bodyType, engine::RigidbodyType::Dynamic);
    EXPECT_FLOAT_EQ(drop->rigidBody->mass, 100.0f);
    EXPECT_FALSE(drop->collider->isTrigger);
    EXPECT_FLOAT_EQ(drop->collider->radius, 0.3f);
    EXPECT_EQ(drop->spriteRenderer->sortingLayerName, "handTuto");
    const float startY = drop->transform().position().y;
    field.Seconds(0.5f);
    EXPECT_LT(drop->transform().position().y, startY - 1.0f) << "it falls under gravity and the extra pull";
}

TEST(CoinPieces, TakeAColourOfTheModeAndRememberTheyAreCoins) {
    for (const int level : {1, 4}) {
        GameplayField field;
        GameManagerSingleton& gm = field.manager();
        gm.level = level;
        // Every slot holds the coin template, so whichever one the draw picks gives a coin.
        gm.garbageTemplates = {"GarbageCoin", "GarbageCoin", "GarbageCoin", "GarbageCoin", "GarbageCoin"};
        std::set<std::string> tags;
        for (int draw = 0; draw < 400; ++draw) {
            gm.createGarbageAtPosition({0.0f, 2.0f, 0.0f}, nullptr);
            GarbageItem& piece = *gm.garbageItemsHolder.back().get();
            // The main tag now holds a colour, so this second tag is what still marks the piece as
            // a coin.
            EXPECT_EQ(piece.secondTag, "coin");
            tags.insert(piece.gameObject().tag);
            piece.removeGarbageFromScene();
            if (draw % 50 == 0) field.Frames(1);
        }
        // Basic draws the coin's colour from three; every other mode from four.
        const std::set<std::string> three{"GarbageType1", "GarbageType2", "GarbageType3"};
        std::set<std::string> four = three;
        four.insert("GarbageType4");
        // Level 4 differs from ordinary throws here: those never come in blue in that mode, as the
        // colour test above shows, but a coin may.
        EXPECT_EQ(tags, level == 1 ? three : four) << "level " << level;
    }
}

// Collects the bubble pictures of 60 throws per level, so the number of distinct pictures can be
// checked as well as each single one.
TEST(GarbageBubbles, ShowTheColourExceptInMasterWhereOneNeutralBubbleIsSmaller) {
    for (const int level : {2, 3}) {
        GameplayField field;
        GameManagerSingleton& gm = field.manager();
        gm.level = level;
        std::set<std::string> bubbles;
        for (int draw = 0; draw < 60; ++draw) {
            gm.createGarbageAtPosition({0.0f, 2.0f, 0.0f}, nullptr);
            GarbageItem& piece = *gm.garbageItemsHolder.back().get();
            engine::GameObject* bubble = piece.garbageBubbleHolder.get();
            ASSERT_NE(bubble, nullptr);
            const std::string picture = bubble->GetComponent<engine::SpriteRenderer>()->sprite.path;
            bubbles.insert(picture);
            if (level == 3) {
                EXPECT_EQ(picture, "Garbage/bubble_neutral");
                EXPECT_FLOAT_EQ(bubble->transform.localScale.x, 0.8f);
                EXPECT_FLOAT_EQ(bubble->transform.localScale.y, 0.8f);
            } else {
                // Slot 0 is a filler, so that the colour index 1 to 4 can be used directly.
                const char* byColour[] = {"", "Garbage/bubble_green", "Garbage/bubble_red", "Garbage/bubble_yellow",
                                          "Garbage/bubble_blue"};
                EXPECT_EQ(picture, byColour[GarbageTags::IndexOf(piece.gameObject().tag)]);
                EXPECT_FLOAT_EQ(bubble->transform.localScale.x, 1.0f);
            }
            piece.removeGarbageFromScene();
        }
        // If the four colours are equally likely, a given one is missing from 60 draws with a
        // chance of 0.75 to the power 60, about 3 in 100 million.
        EXPECT_EQ(bubbles.size(), level == 3 ? 1u : 4u);
    }
}

// The first argument is the colour and the second picks the guides: 1 allows both, 2 allows no
// sideways guide and marks the second red piece, 3 allows the sideways guide but not the downward
// one.
TEST(ScriptedPieces, ChainAndTutorialPiecesTakeTheirColourAndGuideFlags) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    gm.CreateGarbageItemAtIndex(1, 3);
    gm.CreateGarbageItemAtIndex(2, 2);
    gm.CreateGarbageItemAtIndex(3, 1);
    ASSERT_EQ(gm.garbageItemsHolder.size(), 3u);
    GarbageItem& green = *gm.garbageItemsHolder[0].get();
    GarbageItem& red = *gm.garbageItemsHolder[1].get();
    GarbageItem& yellow = *gm.garbageItemsHolder[2].get();
    EXPECT_EQ(green.gameObject().tag, "GarbageType1");
    EXPECT_EQ(green.wasteCategory, WasteCategory::glass);
    EXPECT_FALSE(green.canCreateShadowDown);
    EXPECT_TRUE(green.canCreateShadow);
    EXPECT_FALSE(red.canCreateShadow);
    EXPECT_TRUE(red.isSecondRedTutoGarbage);
    EXPECT_EQ(red.wasteCategory, WasteCategory::none) << "only green gets a category here";
    EXPECT_TRUE(yellow.canCreateShadow && yellow.canCreateShadowDown);
    // The thrower keeps hold of the piece made last, so the order of the three calls matters.
    EXPECT_EQ(field.dino().garbage.get(), &yellow);

    // The recycle chain throws its colour only.
    gm.isRecycleChainActive = true;
    // Counted from 0, so 2 asks for GarbageType3.
    gm.randomGarbageType = 2;
    gm.CreateGarbageItems();
    EXPECT_EQ(gm.garbageItemsHolder.back()->gameObject().tag, "GarbageType3");
}

} // namespace
