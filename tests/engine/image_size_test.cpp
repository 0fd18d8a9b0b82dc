/*
 * Runs a table of SVG snippets through Resources::ImageSize and checks the size that comes back,
 * or that none does. One loop takes the rows in turn and compares first whether there is a size,
 * then both sides. Together the rows fix an order of preference: width and height from the root
 * tag when both start with a number, else the last two numbers of a viewBox, else nothing.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Resources;
using engine::Vector2;

TEST(ImageSizeTest, AnSvgRootGivesItsWidthAndHeightElseItsViewBox) {
    struct Case {
        const char* what;
        const char* document;
        // Empty means the document must give no size at all.
        std::optional<Vector2> size;
    };
    // Rows that hold both sources give them different numbers, such as 240 x 120 against a 9 x 9
    // viewBox, so the result shows which one was read.
    const Case cases[] = {
        {"double quotes", R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="120" viewBox="0 0 9 9">)",
         Vector2{240, 120}},
        {"single quotes, spaces about the equals sign and in the value, a unit after it",
         "<svg width = ' 12.5px' height\t=\"30\">", Vector2{12.5f, 30}},
        {"any white space before a name", "<svg\n\twidth=\"7\"\r\nheight=\"8\">", Vector2{7, 8}},
        {"a name that only ends in width is not the width", R"(<svg stroke-width="3" width="10" height="20">)",
         Vector2{10, 20}},
        {"the number a value starts with", R"(<svg width="50%" height="20%">)", Vector2{50, 20}},
        {"a width that is no number leaves the viewBox", R"(<svg width="auto" height="10" viewBox="0 0 30 40">)",
         Vector2{30, 40}},
        {"one side alone leaves the viewBox", R"(<svg width="10" viewBox="0 0 30 40">)", Vector2{30, 40}},
        {"a viewBox with commas and a negative origin", R"(<svg viewBox = '-10,-5, 300 ,200.5'>)", Vector2{300, 200.5f}},
        {"a viewBox with a negative size is none", R"(<svg viewBox="0 0 -3 4">)", std::nullopt},
        {"a viewBox of three numbers is none", R"(<svg viewBox="0 0 3">)", std::nullopt},
        {"the first viewBox that reads", R"(<svg data-viewBox="x" viewBox="0 0 6 7">)", Vector2{6, 7}},
        {"only the root's own attributes", R"(<svg><rect width="5" height="6"/></svg>)", std::nullopt},
        {"no root", R"(<rect width="5" height="6"/>)", std::nullopt},
        {"a root cut short", R"(<svg width="4" height="3)", Vector2{4, 3}},
    };
    for (const Case& c : cases) {
        const std::optional<Vector2> size = Resources::ImageSize("picture.svg", c.document);
        // ASSERT leaves the test on a mismatch, so the lines below read c.size only when both
        // sides hold a value.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
        if (!size) continue;
        EXPECT_FLOAT_EQ(size->x, c.size->x) << c.what;
        EXPECT_FLOAT_EQ(size->y, c.size->y) << c.what;
    }
}

} // namespace
