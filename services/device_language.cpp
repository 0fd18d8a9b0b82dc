#include "services/device_language.h"

#include <utility>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

/// Chinese is told apart by script where the device gives one, else by region: the simplified
/// script is written on the mainland and in Singapore, the traditional one in Taiwan, Hong Kong
/// and Macau.
std::string ChineseName(std::string_view subtags) {
    std::string region;
    while (!subtags.empty()) {
        const std::size_t cut = subtags.find_first_of("-_");
        const std::string subtag = Lower(subtags.substr(0, cut));
        subtags = cut == std::string_view::npos ? std::string_view{} : subtags.substr(cut + 1);
        if (subtag == "hans") return "ChineseSimplified";
        if (subtag == "hant") return "ChineseTraditional";
        if (subtag.size() == 2 && region.empty()) region = subtag;
    }
    if (region == "cn" || region == "sg") return "ChineseSimplified";
    if (region == "tw" || region == "hk" || region == "mo") return "ChineseTraditional";
    return "Chinese";
}

} // namespace

std::string DeviceLanguage::NameFromCode(std::string_view code) {
    // ISO 639-1 codes, plus the older codes some devices still report (iw, in, no) and the
    // languages that share the SerboCroatian table.
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
        {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
        {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    };
    const std::size_t cut = code.find_first_of("-_");
    const std::string language = Lower(code.substr(0, cut));
    const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : code.substr(cut + 1);
    if (language == "zh") return ChineseName(rest);
    for (const auto& [iso, name] : kNames) {
        if (iso == language) return std::string(name);
    }
    return kUnknown;
}
