/*
 * Checks how a text table is chosen for a language, parsed, replaced by English when it cannot be
 * read, and shown by labels. The language cases run the full game fixture on the game's own
 * tables, while the LocalizationTest cases write small tables into an isolated folder. In both,
 * the prefab is registered first, CreateManager then makes the manager, and a table has to be
 * loaded before lookups mean anything. The manager is reached through the static
 * LocalizationManager::instance, so tests that need a fresh one destroy the old one first.
 */
#include "engine/ui/ui_text.h"
#include "services/device_language.h"
#include "services/localization_manager.h"
#include "services/localization_manager_prefab.h"
#include "services/localized_text.h"
#include "tests/catalogue/isolated_services.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using testsupport::IsolatedServices;

// Returns the registered instance, not the object just instantiated: with a manager already alive,
// this would be the earlier one. The prefab must be registered beforehand; a failed instantiation
// gives null, which callers assert on.
LocalizationManager* CreateManager(engine::Runtime& runtime) {
    return runtime.Instantiate(kLocalizationManagerPrefab) ? LocalizationManager::instance : nullptr;
}

struct LanguageCase {
    const char* language;
    const char* use;
    const char* tapToRecycle;
};

// googletest finds this by argument-dependent lookup and prints the language in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.language; }

class DeviceLanguageTable : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DeviceLanguageTable, TheDeviceLanguageChoosesItsTableOrEnglish) {
    testsupport::GameFixture::Setup setup;
    setup.language = GetParam().language;
    testsupport::GameFixture game(setup);
    RegisterLocalizationManagerPrefab(game.runtime());
    LocalizationManager* manager = CreateManager(game.runtime());
    ASSERT_NE(manager, nullptr);
    // Creating the manager does not load a table; readiness comes with the load below.
    EXPECT_FALSE(manager->GetIsReady());

    manager->LoadLocalizedText(LocalizationManager::TableFileName(game.session().language()));

    EXPECT_TRUE(manager->GetIsReady());
    EXPECT_EQ(manager->GetLocalizedValue("use"), GetParam().use);
    EXPECT_EQ(manager->GetLocalizedValue("tap_to_recycle"), GetParam().tapToRecycle);
    // An unknown key yields this fixed sentence, not an empty string or the key itself.
    EXPECT_EQ(manager->GetLocalizedValue("no_such_key"), "Localized text not found");
}

// Both an unsupported language and an unknown one end in the English texts. The language also
// becomes the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, DeviceLanguageTable,
                         ::testing::Values(LanguageCase{"Spanish", "Usar", "Toca para reciclar"},
                                           LanguageCase{"German", "Anziehen", "Tippen zum Recyceln"},
                                           LanguageCase{"Italian", "Use", "Tap to recycle"},  // not shipped
                                           LanguageCase{"Unknown", "Use", "Tap to recycle"}),
                         [](const auto& testCase) { return std::string(testCase.param.language); });

// Case and the separator do not matter, as EN_us shows. For Chinese the script outranks the
// region: zh-Hans-TW is simplified although zh-TW alone is traditional, and a bare zh stays plain
// Chinese.
TEST(DeviceLanguage, CodesBecomeTheNamesTablesAreCalledBy) {
    const std::pair<const char*, const char*> cases[] = {
        {"es", "Spanish"},
        {"pt-BR", "Portuguese"},
        {"EN_us", "English"},
        {"de-AT", "German"},
        {"iw", "Hebrew"},
        {"nb-NO", "Norwegian"},
        {"sr-Latn", "SerboCroatian"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"zh-TW", "ChineseTraditional"},
        {"zh-CN", "ChineseSimplified"},
        {"zh-Hans-TW", "ChineseSimplified"},
        {"zh", "Chinese"},
        {"xx", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(DeviceLanguage::NameFromCode(code), name) << code;
}

/// A language service over a content folder of the test's own.
class LocalizationTest : public ::testing::Test {
protected:
    // The English table is what a failed load falls back to, so each test starts with one in
    // place. It can be written after the manager is made because the tests load tables explicitly.
    void SetUp() override {
        RegisterLocalizationManagerPrefab(services.runtime);
        manager = CreateManager(services.runtime);
        ASSERT_NE(manager, nullptr);
        services.Write("localizedText_English.json",
                       R"({"items":[{"key":"use","value":"Use"},{"key":"open","value":"Open"}]})");
    }

    IsolatedServices services;
    // Points at an object living in the runtime; it has to be fetched again after DestroyAll.
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizationTest, TheFirstOfTwoEqualKeysWins) {
    services.Write("localizedText_French.json",
                   R"({"items":[{"key":"use","value":"Utiliser"},{"key":"open","value":"Ouvrir"},
                                {"key":"use","value":"Porter"},{"key":"Use","value":"Autre"}]})");
    manager->LoadLocalizedText("localizedText_French.json");
    EXPECT_EQ(manager->GetLocalizedValue("use"), "Utiliser");
    EXPECT_EQ(manager->GetLocalizedValue("Use"), "Autre");  // keys compare case and all
    EXPECT_EQ(manager->GetLocalizedValue("open"), "Ouvrir");
}

// These tables are valid JSON, so there is no fallback: "use" is not found even though the English
// table has it. Compare the unreadable files in the next test.
TEST_F(LocalizationTest, TablesWithoutUsableItemsGiveAnEmptyTableAndStillMakeItReady) {
    // The last table spoils its items one by one: no value, no key, a key that is a number, and an
    // entry that is not an object.
    const char* const tables[] = {
        R"({"entries":[{"key":"use","value":"Usar"}]})",
        R"({"items":{"key":"use","value":"Usar"}})",
        R"({"items":"use"})",
        R"({"items":[]})",
        R"({"items":[{"key":"use"},{"value":"Usar"},{"key":3,"value":"Usar"},7]})",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        services.Write("localizedText_Spanish.json", table);
        // Without this the new copy would give way to the living manager, and the readiness and
        // contents checked below could be left over from the previous table.
        services.runtime.DestroyAll();
        manager = CreateManager(services.runtime);
        ASSERT_NE(manager, nullptr);
        manager->LoadLocalizedText("localizedText_Spanish.json");
        EXPECT_TRUE(manager->GetIsReady());
        EXPECT_TRUE(manager->localizedText.empty());
        EXPECT_EQ(manager->GetLocalizedValue("use"), "Localized text not found");
    }
}

TEST_F(LocalizationTest, AMissingEmptyBrokenOrOversizedTableFallsBackToEnglish) {
    services.Write("localizedText_Empty.json", "");
    services.Write("localizedText_Broken.json", "{\"items\": [ {\"key\": \"use\", ");
    {
        // The inner block closes the stream, so the whole file is on disk before it is loaded.
        std::ofstream out(services.root() / "localizedText_Huge.json", std::ios::binary);
        out << R"({"items":[)";
        const std::string item = R"({"key":"use","value":"Usar"},)";
        // Each item is 29 bytes, so the loop stops after 1,807,890 items, at 52,428,810 bytes,
        // just past 50 MiB even without the opening text.
        for (std::size_t written = 0; written < 50u * 1024 * 1024; written += item.size()) out << item;
    }
    for (const char* file : {"localizedText_Missing.json", "localizedText_Empty.json", "localizedText_Broken.json",
                             "localizedText_Huge.json"}) {
        SCOPED_TRACE(file);
        manager->LoadLocalizedText(file);
        EXPECT_TRUE(manager->GetIsReady());
        EXPECT_EQ(manager->GetLocalizedValue("use"), "Use");
    }
    // The huge file also ends in the middle of its array, so the fallback alone would not tell a
    // refusal from a parse error; the log line does.
    EXPECT_TRUE(services.Logged("localizedText_Huge.json refused"));
}

TEST_F(LocalizationTest, ALaterCopyRemovesItselfAndTheFirstSurvivesScreenLoads) {
    services.runtime.RegisterScreen("Next", 1, [](engine::Runtime&) {});
    // The second copy is still handed back as an object here; the checks after the frames show
    // that it is gone.
    ASSERT_NE(services.runtime.Instantiate(kLocalizationManagerPrefab), nullptr);
    EXPECT_EQ(LocalizationManager::instance, manager);
    services.runtime.LoadScreen("Next");
    services.Frame();
    services.Frame();

    EXPECT_EQ(LocalizationManager::instance, manager);
    EXPECT_EQ(services.runtime.FindComponent<LocalizationManager>(), manager);
    int managers = 0;
    // Counts over all objects, because FindComponent returns a single manager and would not reveal
    // a second one.
    for (const auto& object : services.runtime.objects()) managers += object->GetComponent<LocalizationManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST_F(LocalizationTest, ALabelTakesItsTextOnceWhenFirstShown) {
    manager->LoadLocalizedText("localizedText_English.json");
    auto& label = services.runtime.CreateObject("OpenLabel");
    auto* text = label.AddComponent<engine::UIText>();
    text->text = "layout text";
    label.AddComponent<LocalizedText>()->key = "open";
    // Switched off before the pending objects are woken, so the label has not been shown when the
    // first frame runs.
    label.SetActive(false);
    services.runtime.WakePending();
    services.Frame();
    EXPECT_EQ(text->text, "layout text");

    label.SetActive(true);
    services.Frame();
    EXPECT_EQ(text->text, "Open");
    // A later text must survive the next frame: the label does not keep writing its translation.
    text->text = "changed since";
    services.Frame();
    EXPECT_EQ(text->text, "changed since");
}

} // namespace
