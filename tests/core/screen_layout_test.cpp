// The play field's geometry as each phone shape gets it: column and slot positions, the top-bar
// scale and the long-screen placement of the thrower.
#include "core/const_vars.h"
#include "tests/core/gameplay_field.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

namespace {

// One phone shape and the geometry expected on it. The scale and the long-screen flag are separate
// because their thresholds differ: 1000x1960 has an aspect of about 0.51, which keeps the scale at
// 1 and still moves the thrower.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    float left;
    float right;
    float hiddenLeft;
    float hiddenRight;
    float scaleRatio;
    bool longScreen; ///< below the long-screen aspect of the thrower and the bins
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenLayoutTest, ColumnsSlotsAndPlacementsFollowTheScreenShape) {
    const ScreenCase& c = GetParam();
    // The field must be booted before ConstVars is read, since those values follow the size of its
    // screen.
    gameplaytest::GameplayField field({.width = c.width, .height = c.height});

    EXPECT_EQ(ConstVars::klvl2Position1, c.left);
    EXPECT_EQ(ConstVars::klvl2Position2, c.right);
    EXPECT_EQ(ConstVars::klvl2Position3, c.hiddenLeft);
    EXPECT_EQ(ConstVars::klvl2Position4, c.hiddenRight);
    EXPECT_FLOAT_EQ(ConstVars::ScaleFactor(), static_cast<float>(c.width) / static_cast<float>(c.height));
    EXPECT_EQ(ConstVars::scaleRatio(), c.scaleRatio);

    DinoController& dino = field.dino();
    // Taken before the walk starts, because on a shorter screen the walk must leave this height
    // alone.
    const float before = dino.transform().position().y;
    dino.PlayDinoWalk();
    field.Frames(2);
    if (c.longScreen) {
        EXPECT_FLOAT_EQ(dino.transform().position().y, DinoController::kLongScreenY);
    } else {
        EXPECT_FLOAT_EQ(dino.transform().position().y, before);
    }
}

// 3.5 x 0.85 in single precision is 2.9750001, which is what the bins compare against.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayoutTest,
                         ::testing::Values(ScreenCase{"tall_1080x2340", 1080, 2340, -1.7f, 1.7f, -2.9750001f, 2.9750001f,
                                                      0.85f, true},
                                           ScreenCase{"classic_1080x1920", 1080, 1920, -2.0f, 2.0f, -3.5f, 3.5f, 1.0f,
                                                      false},
                                           ScreenCase{"between_1000x1960", 1000, 1960, -2.0f, 2.0f, -3.5f, 3.5f, 1.0f,
                                                      true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& c) { return c.param.name; });

TEST(ScreenLayout, NarrowValuesAreTheNormalOnesTimesTheNarrowScale) {
    gameplaytest::GameplayField field({.width = 1080, .height = 2340});
    EXPECT_EQ(ConstVars::klvl2Position3, -3.5f * 0.85f);
    // The two constants are neighbouring floats, about 2.4e-7 apart. EXPECT_FLOAT_EQ would accept
    // either, so the exact comparisons are needed to tell them apart.
    EXPECT_NE(ConstVars::klvl2Position3, -2.975f) << "the double-precision product would not match the bins";
}

} // namespace
