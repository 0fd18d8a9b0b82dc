#include "core/objectives_reader.h"

#include "catalogue/content_document.h"
#include "engine/core/log.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <variant>

namespace {

using Field = std::variant<int ObjectiveModel::*, std::string ObjectiveModel::*>;

/// Property names in lower case, as keys are compared.
const std::map<std::string, Field, std::less<>>& Fields() {
    static const std::map<std::string, Field, std::less<>> fields = {
        {"level", &ObjectiveModel::level},
        {"prizeid", &ObjectiveModel::prizeId},
        {"coinprize", &ObjectiveModel::coinPrize},
        {"difficulty", &ObjectiveModel::difficulty},
        {"objective1", &ObjectiveModel::objective1},
        {"objective1tag", &ObjectiveModel::objective1Tag},
        {"count1", &ObjectiveModel::count1},
        {"objective2", &ObjectiveModel::objective2},
        {"objective2tag", &ObjectiveModel::objective2Tag},
        {"count2", &ObjectiveModel::count2},
        {"objective3", &ObjectiveModel::objective3},
        {"objective3tag", &ObjectiveModel::objective3Tag},
        {"count3", &ObjectiveModel::count3},
        {"icon3", &ObjectiveModel::icon3},
    };
    return fields;
}

bool Assign(ObjectiveModel& record, const Field& field, const nlohmann::json& value) {
    if (const auto* number = std::get_if<int ObjectiveModel::*>(&field)) {
        if (!value.is_number_integer()) return false;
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
    if (!value.is_string()) return false;
    record.*(std::get<std::string ObjectiveModel::*>(field)) = value.get<std::string>();
    return true;
}

} // namespace

std::optional<std::vector<ObjectiveModel>> ObjectivesReader::Parse(std::string_view text, std::string_view fileName) {
    const auto document = ContentDocument::ParseArray(text, fileName);
    if (!document) return std::nullopt;
    std::vector<ObjectiveModel> levels;
    levels.reserve(document->size());
    const std::string where(fileName);
    for (std::size_t index = 0; index < document->size(); ++index) {
        const nlohmann::json& item = (*document)[index];
        if (!item.is_object()) {
            engine::Log::Warning(where + ": level record " + std::to_string(index) + " is not an object, skipped");
            continue;
        }
        ObjectiveModel level;
        for (const auto& [key, value] : item.items()) {
            const auto field = Fields().find(ContentDocument::LowerAscii(key));
            if (field == Fields().end() || value.is_null()) continue;
            if (!Assign(level, field->second, value)) {
                engine::Log::Warning(where + ": level record " + std::to_string(index) + " has an unusable \"" + key +
                                     "\", left at its default");
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
}
