// Best fit of a label's text in its box, with type whose widths are easy to count: every byte is
// half the size across, lines are the size tall and 1.2 sizes apart.
#include "engine/ui/text_fitter.h"
#include "engine/ui/text_measurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ignores the font path, so the cases need no font file and the widths can be worked out by hand.
class CountingMeasurer : public engine::TextMeasurer {
public:
    engine::Vector2 LineSize(const std::string&, int pixelSize, std::string_view line) override {
        const float size = static_cast<float>(pixelSize);
        // The length is in bytes, so the case texts stay plain ASCII; a multi-byte letter would
        // count as several.
        return {static_cast<float>(line.size()) * size * 0.5f, size};
    }
    float LineSkip(const std::string&, int pixelSize) override { return 1.2f * static_cast<float>(pixelSize); }
};

struct FitCase {
    const char* name;
    const char* text;
    engine::Vector2 box;
    int largest;
    int smallest;
    bool wrap;
    int size;
    std::vector<std::string> lines;
    bool fits;
};

// GoogleTest finds this overload by its argument type and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// At size 22 the 18 letters of "Schwierigkeitsgrad" take 18 * 11 = 198 of 200, at 23 already 207.
// "a b c d" at 14 makes "a b" 21 wide in a box of 20, so four lines would stand 14 + 3 * 16.8 =
// 64.4 tall in 60; at 13 "a b" is 19.5 and two lines are enough.
const FitCase kFitCases[] = {
    {"FitsAtTheLargestSize", "Play", {200, 60}, 40, 20, true, 40, {"Play"}, true},
    {"BreaksBetweenWordsBeforeShrinking", "Tap to recycle", {150, 100}, 30, 15, true, 30, {"Tap to", "recycle"}, true},
    {"ShrinksAWordTooLongForTheWidthInsteadOfBreakingIt", "Schwierigkeitsgrad", {200, 100}, 40, 10, true, 22,
     {"Schwierigkeitsgrad"}, true},
    {"ShrinksUntilTheLinesFitTheHeight", "a b c d", {20, 60}, 20, 5, true, 13, {"a b", "c d"}, true},
    {"WithoutWrappingShrinksToOneLine", "Tap to recycle", {150, 100}, 30, 10, false, 21, {"Tap to recycle"}, true},
    {"KeepsItsOwnLineBreaks", "Game\nover", {500, 100}, 30, 15, true, 30, {"Game", "over"}, true},
    {"CollapsesRunsOfSpacesWhereItBreaks", "Tap   to recycle", {150, 100}, 30, 15, true, 30, {"Tap to", "recycle"}, true},
    {"StopsAtTheSmallestSizeAndSaysItOverflows", "Unbreakable", {20, 100}, 20, 10, true, 10, {"Unbreakable"}, false},
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, TakesTheLargestSizeThatFitsBreakingOnlyBetweenWords) {
    const FitCase& c = GetParam();
    CountingMeasurer measurer;
    const engine::FittedText fitted =
        engine::TextFitter(measurer).Fit({c.text, "Fonts/Any.ttf", c.box, c.largest, c.smallest, c.wrap});
    EXPECT_EQ(fitted.pixelSize, c.size);
    EXPECT_EQ(fitted.lines, c.lines);
    EXPECT_EQ(fitted.fits, c.fits);
    // The overflowing case is left out: "Unbreakable" at size 10 is 55 wide in a box of 20.
    if (c.fits) {
        EXPECT_LE(fitted.size.x, c.box.x);
        EXPECT_LE(fitted.size.y, c.box.y);
    }
}

// The names become part of the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextFit, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

} // namespace
