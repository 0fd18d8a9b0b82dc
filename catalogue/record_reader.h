#pragma once

#include "catalogue/content_document.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The properties of a record type by their lower-case document key.
template <class Record>
using RecordFields = std::map<std::string, std::variant<int Record::*, std::string Record::*, bool Record::*>, std::less<>>;

namespace record_reader {

/// A 32-bit integer from a JSON value; false for anything else, including numbers out of range.
bool ReadInt32(const nlohmann::json& value, int& out);
void WarnSkipped(std::string_view fileName, std::string_view recordWord, std::size_t index);
void WarnUnusable(std::string_view fileName, std::string_view recordWord, std::size_t index, const std::string& key);

/// False when the value does not fit the property (the property then keeps its default).
template <class Record, class Field>
bool Assign(Record& record, const Field& field, const nlohmann::json& value) {
    if (const auto* number = std::get_if<int Record::*>(&field)) return ReadInt32(value, record.*(*number));
    if (const auto* text = std::get_if<std::string Record::*>(&field)) {
        if (!value.is_string()) return false;
        record.*(*text) = value.get<std::string>();
        return true;
    }
    if (!value.is_boolean()) return false;
    record.*(std::get<bool Record::*>(field)) = value.get<bool>();
    return true;
}

} // namespace record_reader

/// The records of a document whose top level is an array, each starting as `blank`. Keys match
/// without regard to case; unknown keys and nulls are ignored; a value of the wrong type leaves its
/// property at the default and a record that is not an object is skipped, both with a warning that
/// names the document and the record ("<recordWord> <index>"). Nothing when the document is no array.
template <class Record>
std::optional<std::vector<Record>> ReadRecords(std::string_view text, std::string_view fileName,
                                               const RecordFields<Record>& fields, const Record& blank,
                                               std::string_view recordWord) {
    const auto document = ContentDocument::ParseArray(text, fileName);
    if (!document) return std::nullopt;
    std::vector<Record> records;
    records.reserve(document->size());
    for (std::size_t index = 0; index < document->size(); ++index) {
        const nlohmann::json& item = (*document)[index];
        if (!item.is_object()) {
            record_reader::WarnSkipped(fileName, recordWord, index);
            continue;
        }
        Record record = blank;
        for (const auto& [key, value] : item.items()) {
            const auto field = fields.find(ContentDocument::LowerAscii(key));
            if (field == fields.end() || value.is_null()) continue;
            if (!record_reader::Assign(record, field->second, value)) {
                record_reader::WarnUnusable(fileName, recordWord, index, key);
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}
