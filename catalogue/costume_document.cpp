#include "catalogue/costume_document.h"

#include "catalogue/content_document.h"
#include "engine/core/log.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <variant>

namespace {

using Field = std::variant<int CostumeModel::*, std::string CostumeModel::*, bool CostumeModel::*>;

/// Property names in lower case, as keys are compared.
const std::map<std::string, Field, std::less<>>& Fields() {
    static const std::map<std::string, Field, std::less<>> fields = {
        {"id", &CostumeModel::id},
        {"name", &CostumeModel::name},
        {"description", &CostumeModel::description},
        {"frame1", &CostumeModel::frame1},
        {"frame2", &CostumeModel::frame2},
        {"tag", &CostumeModel::tag},
        {"preview", &CostumeModel::preview},
        {"days", &CostumeModel::days},
        {"facelayerfront", &CostumeModel::faceLayerFront},
        {"price", &CostumeModel::Price},
        {"background", &CostumeModel::Background},
        {"skyimage", &CostumeModel::SkyImage},
    };
    return fields;
}

/// False when the value does not fit the property (the property then keeps its default).
bool Assign(CostumeModel& record, const Field& field, const nlohmann::json& value) {
    if (const auto* number = std::get_if<int CostumeModel::*>(&field)) {
        if (!value.is_number_integer()) return false;
        // Unsigned beyond INT64_MAX would not survive the signed read; such a value is out of range anyway.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        const auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        record.*(*number) = static_cast<int>(wide);
        return true;
    }
    if (const auto* text = std::get_if<std::string CostumeModel::*>(&field)) {
        if (!value.is_string()) return false;
        record.*(*text) = value.get<std::string>();
        return true;
    }
    if (!value.is_boolean()) return false;
    record.*(std::get<bool CostumeModel::*>(field)) = value.get<bool>();
    return true;
}

} // namespace

std::vector<CostumeModel> CostumeDocument::Parse(std::string_view text, std::string_view fileName) {
    std::vector<CostumeModel> records;
    const auto document = ContentDocument::ParseArray(text, fileName);
    if (!document) return records;
    records.reserve(document->size());
    const std::string where(fileName);
    for (std::size_t index = 0; index < document->size(); ++index) {
        const nlohmann::json& item = (*document)[index];
        if (!item.is_object()) {
            engine::Log::Warning(where + ": record " + std::to_string(index) + " is not an object, skipped");
            continue;
        }
        CostumeModel record({}, {});
        for (const auto& [key, value] : item.items()) {
            const auto field = Fields().find(ContentDocument::LowerAscii(key));
            if (field == Fields().end() || value.is_null()) continue;
            if (!Assign(record, field->second, value)) {
                engine::Log::Warning(where + ": record " + std::to_string(index) + " has an unusable \"" + key +
                                     "\", left at its default");
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}
