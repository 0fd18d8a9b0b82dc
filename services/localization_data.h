#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One entry of a language table.
struct LocalizationItem {
    std::string key;
    std::string value;
};

/// A language table document: an object whose "items" array holds objects with the string members
/// "key" and "value". Member names match exactly; other members are ignored.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    /// Nothing when the text is not a JSON object at all. A missing or non-array "items" gives no
    /// items; an entry without a string key and value is skipped (logged).
    static std::optional<LocalizationData> Parse(std::string_view text, std::string_view fileName);
};
