/*
 * Feeds literal JSON texts to the costume parser and compares the whole list of records with the
 * expected one. Each case carries its name, its text and the records it must give, and one
 * parameterised test runs them all. Bad values cost only their own field, bad elements only
 * themselves, and a text that is not a complete array gives no records.
 */
#include "catalogue/costume_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the id is set, so comparing with such a record also checks that the parser left the other
// fields at their defaults.
CostumeModel Record(int id) {
    CostumeModel record({}, {});
    record.id = id;
    return record;
}

struct DocumentCase {
    const char* name;
    const char* text;
    std::vector<CostumeModel> expected;
};

void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

std::vector<DocumentCase> Cases() {
    CostumeModel mixedCase = Record(7);
    mixedCase.Price = 300;
    mixedCase.faceLayerFront = true;
    mixedCase.Background = "Worlds/world2";
    mixedCase.SkyImage = "Skies/sky2";

    CostumeModel everyField("Costumes/Idle/cos_chef_idle", "Costumes/Jumping/cos_chef_jump");
    everyField.id = 7;
    everyField.name = "costume_chef";
    everyField.description = "cond_any_300";
    everyField.tag = "score";
    everyField.preview = "CostumePreview/chef";
    everyField.days = 3;

    // The text and the fraction are both refused for their fields, while the id and name beside
    // them are still read.
    CostumeModel wrongType = Record(4);
    wrongType.name = "costume_cowboy";

    return {
        {"EveryProperty",
         R"([{"id":7,"name":"costume_chef","description":"cond_any_300","frame1":"Costumes/Idle/cos_chef_idle",
              "frame2":"Costumes/Jumping/cos_chef_jump","tag":"score","preview":"CostumePreview/chef","days":3}])",
         {everyField}},
        {"KeysInAnotherCase",
         R"([{"ID":7,"price":300,"FACELAYERFRONT":true,"background":"Worlds/world2","skyimage":"Skies/sky2"}])",
         {mixedCase}},
        {"UnknownKeysIgnored", R"([{"id":1,"comment":"not a property","extra":{"nested":[1,2]}}])", {Record(1)}},
        {"MissingKeysKeepDefaults", R"([{}, {"id":2}])", {Record(0), Record(2)}},
        {"WrongTypeKeepsDefault", R"([{"id":4,"name":"costume_cowboy","Price":"cheap","days":2.5}])", {wrongType}},
        {"DocumentOrderKept", R"([{"id":3},{"id":1},{"id":2}])", {Record(3), Record(1), Record(2)}},
        {"NonObjectRecordsSkipped", R"([5, {"id":9}, "text"])", {Record(9)}},
        {"EmptyArray", "[]", {}},
        {"ObjectInsteadOfArray", R"({"id":1})", {}},
        {"Garbage", "this is not JSON {[", {}},
        {"Truncated", R"([{"id":1},{"id":)", {}},
        {"Empty", "", {}},
    };
}

class CostumeDocumentCase : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(CostumeDocumentCase, ParsesToTheExpectedRecords) {
    const DocumentCase& c = GetParam();
    EXPECT_EQ(CostumeDocument::Parse(c.text, "Test.json"), c.expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Documents, CostumeDocumentCase, ::testing::ValuesIn(Cases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
