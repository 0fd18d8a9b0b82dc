/*
 * Small hand-written tags pin how an SVG root's attributes are read and cut out as text. One table
 * asks for a single value by name, the other removes a set of names and compares all the text that
 * is left. Both rest on the same bounds: a name counts only as a whole, white space may stand
 * about the equals sign, and a quote that never closes makes no attribute.
 */
#include "platform/sdl/svg_root_attributes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(SvgRootAttributes, AValueIsReadOnlyFromANameAfterWhiteSpaceWithAClosedQuote) {
    struct Case {
        const char* what;
        const char* tag;
        const char* name;
        // An empty value and no value are different answers: width="" gives an empty string, a
        // missing attribute gives nullopt.
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"double quotes", R"(<svg width="12" height="3">)", "height", "3"},
        {"single quotes and white space about the equals sign", "<svg\nwidth =\t'12px' >", "width", "12px"},
        {"a value may hold the other quote", R"(<svg viewBox='0 "0" 1 1'>)", "viewBox", R"(0 "0" 1 1)"},
        {"an empty value", R"(<svg width="">)", "width", ""},
        {"a name that only ends so is not it", R"(<svg stroke-width="3" width="9">)", "width", "9"},
        {"a longer name is not it", R"(<svg widths="3" width="9">)", "width", "9"},
        {"a quote that never closes is no value", R"(<svg width="3 height='4'>)", "width", std::nullopt},
        {"a value without quotes is none", R"(<svg width=3 width="5">)", "width", "5"},
        {"no such attribute", R"(<svg height="4">)", "width", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SvgRootAttribute(c.tag, c.name), c.value) << c.what;
}

TEST(SvgRootAttributes, RemovingTakesEachNamedAttributeWithTheWhiteSpaceBeforeIt) {
    struct Case {
        const char* what;
        // Unlike the tags above, this text starts after the element's name, so the first attribute
        // too has white space before it to lose.
        const char* tag;
        const char* kept;
    };
    const Case cases[] = {
        {"the named ones go, the rest stays in order",
         R"( xmlns="http://www.w3.org/2000/svg" width="240" height='120' viewBox="0 0 9 9" fill="red")",
         R"( xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9" fill="red")"},
        {"white space about the equals sign", "\nwidth = \"1\"\theight\t=\t'2' id=\"a\"", " id=\"a\""},
        {"names that only end or start so stay", R"( stroke-width="3" widths="4" width="5")",
         R"( stroke-width="3" widths="4")"},
        {"an attribute whose quote never closes stays", R"( id="b" width="3)", R"( id="b" width="3)"},
        {"nothing to remove", R"( id="c")", R"( id="c")"},
    };
    for (const Case& c : cases) {
        // No row holds preserveAspectRatio, so each also shows that a name not found changes
        // nothing.
        EXPECT_EQ(platform::WithoutSvgRootAttributes(c.tag, {"width", "height", "preserveAspectRatio"}), c.kept) << c.what;
    }
}

} // namespace
