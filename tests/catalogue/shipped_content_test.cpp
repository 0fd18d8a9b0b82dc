/*
 * Checks the content files themselves, not the code that reads them, by parsing them with the
 * game's own parsers. Catalogue and Table load one document each and report broken or duplicate
 * entries as they go, and the tests then compare documents with each other. Costumes must agree
 * between the wardrobe and the documents that give them away, and every language must hold the
 * keys that the code and the catalogues use. A failure here usually calls for a change in a
 * content file.
 */
#include "catalogue/costume_document.h"
#include "services/localization_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty text, which the callers then report as a document
// that fails to parse.
std::string ContentText(const std::string& file) {
    std::ifstream in(std::string(BINWHIRL_CONTENT_DIR) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A shipped catalogue document, parsed the way the game parses it; an unusable record (one the
/// parser would skip) shows up as a count that differs from the array's.
std::vector<CostumeModel> Catalogue(const std::string& file) {
    const std::string text = ContentText(file);
    // With exceptions turned off a broken text gives a discarded value, which is not an array, so
    // the check below fails and names the file.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    EXPECT_TRUE(document.is_array()) << file;
    std::vector<CostumeModel> records = CostumeDocument::Parse(text, file);
    // The parser skips elements that are not objects. Five elements with one bare number among
    // them would give four records against a size of five.
    EXPECT_EQ(records.size(), document.is_array() ? document.size() : 0u) << file;
    return records;
}

// The pointer leads into the caller's vector, so it holds only while that vector lives unchanged.
// An unknown id gives null.
const CostumeModel* WithId(const std::vector<CostumeModel>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
    return found == records.end() ? nullptr : &*found;
}

const char* const kLanguages[] = {"English", "Spanish", "French", "German", "Portuguese"};
const char* const kCatalogues[] = {"Costumes.json", "dailyCostumes.json", "GiftCostumes.json", "Worlds.json",
                                   "Powerups.json"};

TEST(ShippedCatalogue, CostumesCoverEveryAchievementAndEveryDailyAndGiftCostume) {
    const auto costumes = Catalogue("Costumes.json");
    EXPECT_GE(costumes.size(), 20u);
    std::set<int> ids;
    for (const auto& costume : costumes) {
        EXPECT_GT(costume.id, 0);
        // Inserting an id that is already in the set returns false, which is how a duplicate shows
        // up.
        EXPECT_TRUE(ids.insert(costume.id).second) << "costume id " << costume.id << " is listed twice";
        EXPECT_FALSE(costume.frame1.empty() || costume.frame2.empty() || costume.preview.empty()) << costume.id;
    }
    // An achievement and its costume share one number, so the id set gathered above answers this
    // directly.
    for (int achievement : {1, 2, 5, 6, 7, 8, 11, 14, 17, 18, 34, 35, 36, 37, 38}) {
        EXPECT_TRUE(ids.count(achievement)) << "no costume for achievement " << achievement;
    }

    // The same costume is owned through one flag, so it must be the same record in every document.
    const std::pair<const char*, const char*> givers[] = {{"dailyCostumes.json", "daily"},
                                                          {"GiftCostumes.json", "random"}};
    for (const auto& [file, tag] : givers) {
        const auto given = Catalogue(file);
        EXPECT_FALSE(given.empty()) << file;
        for (const auto& costume : given) {
            const CostumeModel* listed = WithId(costumes, costume.id);
            // Stops the test here, since the checks below read through the pointer.
            ASSERT_NE(listed, nullptr) << file << " gives costume " << costume.id << ", which the wardrobe lacks";
            EXPECT_EQ(listed->tag, tag) << costume.id;
            EXPECT_EQ(listed->name, costume.name) << costume.id;
            EXPECT_EQ(listed->preview, costume.preview) << costume.id;
            EXPECT_EQ(listed->frame1, costume.frame1) << costume.id;
            EXPECT_EQ(listed->frame2, costume.frame2) << costume.id;
            EXPECT_EQ(listed->faceLayerFront, costume.faceLayerFront) << costume.id;
        }
    }
    std::set<int> days;
    for (const auto& costume : Catalogue("dailyCostumes.json")) {
        EXPECT_GT(costume.days, 0) << costume.id;
        // Two costumes for one day would leave it unclear which of them that day gives.
        EXPECT_TRUE(days.insert(costume.days).second) << "two daily costumes for day " << costume.days;
    }
}

TEST(ShippedCatalogue, WorldOneComesFirstAndPowerUpsAreNumberedOneToFive) {
    const auto worlds = Catalogue("Worlds.json");
    // Must stop the test when it fails, because front() needs a record to exist.
    ASSERT_GE(worlds.size(), 4u);
    EXPECT_EQ(worlds.front().id, 1);
    EXPECT_EQ(worlds.front().Background, "Worlds/world1");
    for (const auto& world : worlds) EXPECT_FALSE(world.Background.empty()) << world.id;

    const auto powerups = Catalogue("Powerups.json");
    std::vector<int> ids;
    for (const auto& powerup : powerups) {
        ids.push_back(powerup.id);
        EXPECT_GT(powerup.Price, 0) << powerup.id;
    }
    // Compares a vector and not a set, so the order in the document counts as well as the numbers.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
}

std::map<std::string, std::string> Table(const std::string& language) {
    const std::string file = "localizedText_" + language + ".json";
    const auto data = LocalizationData::Parse(ContentText(file), file);
    EXPECT_TRUE(data.has_value()) << file;
    std::map<std::string, std::string> table;
    // The failed check above does not stop the test, so an unreadable file yields an empty table
    // and the caller then lists its keys as missing.
    if (!data) return table;
    for (const auto& item : data->items) {
        EXPECT_TRUE(table.emplace(item.key, item.value).second) << file << " lists " << item.key << " twice";
        EXPECT_FALSE(item.value.empty()) << file << ": " << item.key;
    }
    return table;
}

TEST(ShippedLanguageTables, EveryTableHoldsEveryKeyTheCodeAndTheDocumentsAskFor) {
    std::set<std::string> keys = {
        "use", "costume_executive", "best_apprentice", "best_basic", "best_pro", "best_master", "total_score",
        "total_days", "tuto_group", "tuto_swipe", "main_menu_left", "main_menu_right", "main_menu_swipe", "contact",
        "difficulty", "unlock_level", "on", "basic_level", "pro_level", "master_level", "easy_level",
        "organic_text", "paper_text", "glass_text", "plastic_text", "tap_to_recycle", "best", "tuto_tap",
        "tuto_swipe_combo", "tuto_swipe_left1", "tuto_swipe_right1", "tuto_swipe_right2", "tuto_swipe_left2",
        "tuto_ready", "bonus_title", "daily_pop", "nice", "open", "reward_level", "reward_subtitle",
    };
    // Adds congrat_1_text to congrat_7_text.
    for (int i = 1; i <= 7; ++i) keys.insert("congrat_" + std::to_string(i) + "_text");
    for (const char* file : kCatalogues) {
        for (const auto& record : Catalogue(file)) {
            // Names and descriptions in the catalogues are keys into the language tables, not
            // texts to show. Records may leave either one empty.
            if (!record.name.empty()) keys.insert(record.name);
            if (!record.description.empty()) keys.insert(record.description);
        }
    }

    const auto english = Table("English");
    for (const char* language : kLanguages) {
        const auto table = Table(language);
        for (const auto& key : keys) EXPECT_TRUE(table.count(key)) << language << " lacks " << key;
        // Every table holds the same keys, so that no label is left without its text in one language.
        for (const auto& entry : english) EXPECT_TRUE(table.count(entry.first)) << language << " lacks " << entry.first;
        // The reverse of the loop above. Together they make the key sets equal, so a key added to
        // one language has to be added to all of them.
        for (const auto& entry : table) EXPECT_TRUE(english.count(entry.first)) << language << " has extra " << entry.first;
    }
}

} // namespace
