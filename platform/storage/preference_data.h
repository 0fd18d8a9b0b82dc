#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// The in-memory typed map behind every PreferenceStore, and its file format.
///
/// One value per key; writing a key with another type replaces the old value. Reading a key that
/// is absent or holds another type gives 0, 0.0f or "".
///
/// File format (Serialise / Parse), a JSON object that keeps every type exactly:
///   {"format": 1, "ints": {"k": 3}, "floats": {"k": 0.5}, "strings": {"k": "text"}}
/// Finite floats are written as the JSON number of their exact double value, so they read back
/// bit for bit. JSON has no infinities or NaN, so those are written as the strings "inf", "-inf"
/// and "nan:XXXXXXXX" (the eight hex digits of the float's bits, payload and sign included).
/// Strings and keys are expected to be UTF-8; invalid bytes are written as U+FFFD rather than
/// making Serialise fail.
class PreferenceData {
public:
    using Value = std::variant<int, float, std::string>;
    static_assert(sizeof(int) == 4, "preferences store 32-bit ints");
    static_assert(sizeof(float) == 4, "preferences store 32-bit floats");

    static constexpr int kFormat = 1;

    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    /// Each returns true when the stored value changed (type, or value; floats compare by bits).
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool Set(const std::string& key, Value value);

    /// The stored value, or null when the key is absent.
    const Value* Find(const std::string& key) const;
    const std::map<std::string, Value>& Values() const { return values_; }
    std::size_t Size() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }

    /// A flat object key -> value for the state dump: ints as integers, floats as numbers (a
    /// non-finite float dumps as null), strings as strings. Not the file format: it loses types.
    nlohmann::json ToJson() const;

    /// The file text, see the format above.
    std::string Serialise() const;
    /// Reads text written by Serialise. A file whose shape is wrong (not JSON, not an object, an
    /// unknown format number, a section that is not an object) gives nullopt and, when error is
    /// given, a one-line description.
    ///
    /// One bad value does not cost the others: an int out of range is clamped to the int range and
    /// one with a fraction keeps its whole part; a finite float out of range is clamped to the
    /// largest float; a value of the wrong type, a string (or key) that is not valid Unicode (a
    /// lone surrogate, bytes that are not UTF-8) and the second of a key in two sections are
    /// dropped, so the key reads as absent. Each such mend adds one line to `mended` when given.
    static std::optional<PreferenceData> Parse(std::string_view text, std::string* error,
                                               std::vector<std::string>* mended = nullptr);

private:
    std::map<std::string, Value> values_;
};

} // namespace platform
