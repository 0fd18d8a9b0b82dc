/*
 * Picks the locale name from the environment and turns such a name into a language code by plain
 * text handling, without asking the C library for its locale. The two steps are separate, so the
 * parsing works on any string.
 */
#include "platform/services/locale_language.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

bool IsAsciiLetters(std::string_view text) {
    for (char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return !text.empty();
}

} // namespace

std::string LocaleLanguage::CodeFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t cut = locale.find_first_of(".@");
    // Cut before the comparison below, so that "C.UTF-8" is recognised as "C".
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    const std::size_t separator = locale.find_first_of("_-");
    std::string_view language = locale.substr(0, separator);
    std::string_view country = separator == std::string_view::npos ? std::string_view{} : locale.substr(separator + 1);
    // Without a usable language the whole name is given up, whereas an unusable country is merely
    // dropped.
    if (language.size() < 2 || language.size() > 3 || !IsAsciiLetters(language)) return "";
    std::string code;
    for (char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "zh_Hant" gives "zh" because four letters are too long, and "es_419" gives "es" because
    // digits fail the letter test.
    if (!country.empty() && IsAsciiLetters(country) && country.size() <= 3) {
        code += '-';
        for (char c : country) code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string LocaleLanguage::MessagesLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

} // namespace platform
