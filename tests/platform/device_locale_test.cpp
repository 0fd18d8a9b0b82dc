#include "platform/sdl/sdl_device_services.h"
#include "platform/services/locale_language.h"
#include "services/device_language.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

using testsupport::ScopedEnv;

// The locale names a desktop gives, as far as the language tables the game is named by.
const std::pair<const char*, const char*> kLocales[] = {
    {"es_ES.UTF-8", "Spanish"},
    {"pt_BR", "Portuguese"},
    {"de", "German"},
    {"fr_CA", "French"},
    {"en_US", "English"},
    {"de_DE.ISO-8859-15@euro", "German"},
    {"sr_RS@latin", "SerboCroatian"},
    {"zh_TW.UTF-8", "ChineseTraditional"},
    // No language at all: the system's own messages, which are English, and so are the game's.
    {"C", "English"},
    {"POSIX", "English"},
    {"C.UTF-8", "English"},
    {"C.utf8", "English"},
    {"", "English"},
    // A language without a table name stays Unknown, whose table falls back to English.
    {"tlh_XX", "Unknown"},
};

TEST(DeviceLocale, LocaleNamesBecomeTheLanguageNamesOfTheTables) {
    for (const auto& [locale, name] : kLocales) {
        EXPECT_EQ(DeviceLanguage::NameFromCode(platform::LocaleLanguage::CodeFromLocale(locale)), name)
            << "'" << locale << "'";
    }
}

TEST(DeviceLocale, TheEnvironmentOfADesktopDecidesTheDevicesLanguage) {
    const struct {
        const char* lcAll;
        const char* lang;
        const char* name;
    } cases[] = {
        {nullptr, "C", "English"},
        {nullptr, "POSIX", "English"},
        {nullptr, nullptr, "English"},
        {nullptr, "es_ES.UTF-8", "Spanish"},
        {"pt_BR.UTF-8", "de_DE.UTF-8", "Portuguese"},  // LC_ALL overrides LANG
        {"C", "de_DE.UTF-8", "English"},
    };
    ScopedEnv language("LANGUAGE", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    platform::SdlDeviceServices device("0.0.0");
    for (const auto& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(DeviceLanguage::NameFromCode(device.DeviceLanguageCode()), c.name)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

} // namespace
