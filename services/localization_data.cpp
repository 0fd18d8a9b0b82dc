/*
 * Turns the JSON text of a language table into key and value pairs, in file order. Text that is
 * not an object gives nullopt, while an object without an "items" array gives an empty table, so a
 * caller can tell the two apart. Bad entries are dropped one by one and the rest are kept.
 */
#include "services/localization_data.h"

#include "catalogue/content_document.h"
#include "engine/core/log.h"

std::optional<LocalizationData> LocalizationData::Parse(std::string_view text, std::string_view fileName) {
    const auto document = ContentDocument::ParseObject(text, fileName);
    if (!document) return std::nullopt;
    LocalizationData data;
    const auto items = document->find("items");
    if (items == document->end() || !items->is_array()) {
        engine::Log::Warning("language table " + std::string(fileName) + " has no \"items\" array");
        return data;
    }
    data.items.reserve(items->size());
    for (std::size_t index = 0; index < items->size(); ++index) {
        const auto& item = (*items)[index];
        const auto key = item.is_object() ? item.find("key") : item.end();
        const auto value = item.is_object() ? item.find("value") : item.end();
        // The object test comes first, so the iterators are read only for an object; {"key": "a",
        // "value": 5} fails at the last test.
        if (!item.is_object() || key == item.end() || value == item.end() || !key->is_string() ||
            !value->is_string()) {
            engine::Log::Warning("language table " + std::string(fileName) + ": item " + std::to_string(index) +
                                 " lacks a text key or value, skipped");
            continue;
        }
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}
