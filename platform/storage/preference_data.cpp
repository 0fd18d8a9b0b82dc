/*
 * Holds every value in one map, whatever its kind, and turns that map into a JSON text with one
 * section per kind and back. A key therefore has a single value, and setting it with another type
 * replaces the old one. Parse works in stages: it repairs broken strings, refuses the whole
 * document if its structure is wrong, then converts entry by entry, dropping or adjusting single
 * values with a note for each. Serialise and Parse must agree on the section names, the format
 * number and the spelling of special floats.
 */
#include "platform/storage/preference_data.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/storage/mend_json_strings.h"

namespace platform {

namespace {

using Json = nlohmann::json;

enum class Section { Ints, Floats, Strings };
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
// The order matters to Parse: a key found in two sections keeps the value from the earlier one.
constexpr std::pair<Section, const char*> kSections[] = {
    {Section::Ints, kInts}, {Section::Floats, kFloats}, {Section::Strings, kStrings}};

// Comparing with == would make a stored NaN look changed at each Set and would miss a change from
// 0.0 to -0.0.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameValue(const PreferenceData::Value& a, const PreferenceData::Value& b) {
    // Values of different kinds are never the same, so int 1 over float 1.0 counts as a change.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) return SameBits(*fa, std::get<float>(b));
    return a == b;
}

Json FloatToFileJson(float value) {
    if (std::isfinite(value)) return static_cast<double>(value);  // exact; nlohmann prints it round-trip
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // JSON has no infinity or NaN, hence the strings. A NaN keeps its exact bits, as in
    // "nan:7fc00000": 12 characters and the terminator, within the 16.
    char text[16];
    std::snprintf(text, sizeof text, "nan:%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

/// A value read from the file, and a note when it had to be changed to fit.
template <typename T>
struct Read {
    std::optional<T> value;
    std::string note;  // empty: taken as it was
};

std::string Shown(const Json& json) {
    // The replace handler keeps dump from throwing on invalid UTF-8, since this text is only for a
    // message.
    std::string shown = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return shown;
}

Read<int> IntFromFileJson(const Json& json) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Asked first because is_number_integer is true for unsigned numbers as well, and one above
    // the int64 range would come out wrong through get<std::int64_t>.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(kMax)) return {static_cast<int>(value), {}};
        return {kMax, "is more than an int holds, kept as " + std::to_string(kMax)};
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < kMin) return {kMin, "is less than an int holds, kept as " + std::to_string(kMin)};
        if (value > kMax) return {kMax, "is more than an int holds, kept as " + std::to_string(kMax)};
        return {static_cast<int>(value), {}};
    }
    if (json.is_number_float()) {
        // A wallet saturates rather than wraps; a stored count read back does the same.
        const double written = json.get<double>();
        // Cutting the fraction before the range tests lets 2147483647.9 through as 2147483647,
        // with a note that it was not whole. The tests must precede the casts, as converting an
        // out-of-range double to int is undefined.
        const double value = std::trunc(written);
        if (std::isnan(value)) return {};
        if (value < kMin) return {kMin, "is less than an int holds, kept as " + std::to_string(kMin)};
        if (value > kMax) return {kMax, "is more than an int holds, kept as " + std::to_string(kMax)};
        if (value == written) return {static_cast<int>(value), {}};  // a whole number written as 1e3 or 500.0
        return {static_cast<int>(value), "is not a whole number, kept as " + std::to_string(static_cast<int>(value))};
    }
    return {};
}

// Reads back what FloatToFileJson writes. An empty result makes Parse drop the entry.
Read<float> FloatFromFileJson(const Json& json) {
    if (json.is_number()) {
        const double value = json.get<double>();
        if (!std::isfinite(value)) return {};
        if (std::fabs(value) <= static_cast<double>(FLT_MAX)) return {static_cast<float>(value), {}};
        // A hand-written decimal such as 3.4028235e38 lies just above FLT_MAX but rounds to it.
        const float clamped = value > 0 ? FLT_MAX : -FLT_MAX;
        // The limit is the midpoint between FLT_MAX and 2^128. Below it a number rounds to FLT_MAX
        // anyway and needs no note; 1e39 lies above, so it is clamped and noted.
        if (std::fabs(value) < 0x1.ffffffp127) return {clamped, {}};
        return {clamped, "is more than a float holds, kept as the largest float"};
    }
    if (!json.is_string()) return {};
    const std::string& text = json.get_ref<const std::string&>();
    if (text == "inf") return {std::numeric_limits<float>::infinity(), {}};
    if (text == "-inf") return {-std::numeric_limits<float>::infinity(), {}};
    // Four characters of prefix and exactly eight hex digits.
    if (text.size() != 12 || text.compare(0, 4, "nan:") != 0) return {};
    std::uint32_t bits = 0;
    for (std::size_t i = 4; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return {};
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    const float value = std::bit_cast<float>(bits);
    // Bits that spell an ordinary number are refused: "nan:3f800000" would be 1.0.
    if (!std::isnan(value)) return {};
    return {value, {}};
}

bool HoldsReplacement(std::string_view text) { return text.find(kReplacementCharacter) != std::string_view::npos; }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Quoted(const std::string& key) { return "'" + key + "'"; }

} // namespace

// Nothing is converted between kinds: a key holding the float 2.5 reads as 0 here, just like an
// absent one.
int PreferenceData::GetInt(const std::string& key) const {
    const Value* value = Find(key);
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : 0;
}

float PreferenceData::GetFloat(const std::string& key) const {
    const Value* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : 0.0f;
}

std::string PreferenceData::GetString(const std::string& key) const {
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string();
}

bool PreferenceData::SetInt(const std::string& key, int value) { return Set(key, value); }
bool PreferenceData::SetFloat(const std::string& key, float value) { return Set(key, value); }
bool PreferenceData::SetString(const std::string& key, const std::string& value) { return Set(key, value); }

// The result tells whether anything changed, and FilePreferenceStore relies on it to decide
// whether to count the change and ask for a write.
bool PreferenceData::Set(const std::string& key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, std::move(value));
        return true;
    }
    if (SameValue(found->second, value)) return false;
    found->second = std::move(value);
    return true;
}

// The pointer leads into the map itself, so a later Set of the same key changes the value behind
// it.
const PreferenceData::Value* PreferenceData::Find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// One flat object without sections, so int and float are no longer told apart by place; Parse does
// not read this form.
nlohmann::json PreferenceData::ToJson() const {
    Json out = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) out[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) out[key] = static_cast<double>(*f);
        else out[key] = std::get<std::string>(value);
    }
    return out;
}

std::string PreferenceData::Serialise() const {
    Json ints = Json::object();
    Json floats = Json::object();
    Json strings = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) floats[key] = FloatToFileJson(*f);
        else strings[key] = std::get<std::string>(value);
    }
    Json file = Json::object();
    file["format"] = kFormat;
    file[kInts] = std::move(ints);
    file[kFloats] = std::move(floats);
    file[kStrings] = std::move(strings);
    // A stored string with invalid UTF-8 is written with replacement characters, where the default
    // handler would throw and nothing would be saved.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PreferenceData> PreferenceData::Parse(std::string_view text, std::string* error,
                                                   std::vector<std::string>* mended) {
    bool unicodeMended = false;
    const std::string readable = MendJsonStrings(text, &unicodeMended);
    Json file;
    try {
        file = Json::parse(readable.begin(), readable.end());
    } catch (const Json::exception& e) {
        SetError(error, std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    if (!file.is_object()) {
        SetError(error, std::string("expected a JSON object at the top level, found ") + file.type_name());
        return std::nullopt;
    }
    const auto format = file.find("format");
    // A format written as 1.0 is a float to the JSON library and is refused here.
    if (format == file.end() || !format->is_number_integer()) {
        SetError(error, "missing or non-integer \"format\"");
        return std::nullopt;
    }
    if (format->get<std::int64_t>() != kFormat) {
        SetError(error, "unsupported format " + format->dump() + " (this build reads format " +
                            std::to_string(kFormat) + ")");
        return std::nullopt;
    }
    // Every section is checked before any value is taken, so a malformed one refuses the document
    // as a whole. A section that is absent passes.
    for (const auto& [kind, section] : kSections) {
        const auto entries = file.find(section);
        if (entries != file.end() && !entries->is_object()) {
            SetError(error, std::string("\"") + section + "\" is not an object");
            return std::nullopt;
        }
    }

    // Without a `mended` list the same values are still dropped or adjusted, only silently.
    auto note = [mended](const std::string& key, const std::string& what) {
        if (mended) mended->push_back(Quoted(key) + " " + what);
    };
    PreferenceData data;
    for (const auto& [kind, section] : kSections) {
        const auto entries = file.find(section);
        if (entries == file.end()) continue;  // an empty section may be left out
        for (const auto& [key, json] : entries->items()) {
            // Only a mended string can hold U+FFFD here unless the game stored one itself, which
            // it never does on purpose; dropping such a value costs less than keeping a broken one.
            if (unicodeMended && (HoldsReplacement(key) ||
                                  (kind == Section::Strings && json.is_string() &&
                                   HoldsReplacement(json.get_ref<const std::string&>())))) {
                note(key, "held text that is not valid Unicode, dropped");
                continue;
            }
            // A JSON object holds each key once, so this catches a key in two sections: "x" in
            // ints and floats keeps the int. An entry dropped earlier does not count, and the
            // later one is then taken.
            if (data.Find(key)) {
                note(key, std::string("appears again in \"") + section + "\", the first is kept");
                continue;
            }
            // Three outcomes follow from this pair: no value means dropped, a value with a change
            // means adjusted, and a value alone was taken as it stood.
            std::optional<Value> value;
            std::string change;
            switch (kind) {
            case Section::Ints: {
                auto read = IntFromFileJson(json);
                if (read.value) value = *read.value;
                change = std::move(read.note);
                break;
            }
            case Section::Floats: {
                auto read = FloatFromFileJson(json);
                if (read.value) value = *read.value;
                change = std::move(read.note);
                break;
            }
            case Section::Strings:
                if (json.is_string()) value = json.get<std::string>();
                break;
            }
            if (!value) {
                note(key, std::string("held ") + Shown(json) + ", not a value of \"" + section + "\", dropped");
                continue;
            }
            // For coins at 3000000000 the note reads: 'coins' 3000000000 is more than an int
            // holds, kept as 2147483647.
            if (!change.empty()) note(key, Shown(json) + " " + change);
            data.values_.emplace(key, std::move(*value));
        }
    }
    return data;
}

} // namespace platform
