#pragma once

#include <string>
#include <string_view>

/// Turns the device's language code ("es", "pt-BR", "zh-TW") into the language name that language
/// tables are named after ("Spanish", "Portuguese", "ChineseTraditional"). A language without a name
/// in that list gives "Unknown", whose table falls back to English.
class DeviceLanguage {
public:
    static constexpr const char* kUnknown = "Unknown";

    static std::string NameFromCode(std::string_view code);
};
