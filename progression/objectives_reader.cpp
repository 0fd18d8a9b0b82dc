#include "progression/objectives_reader.h"

#include "catalogue/content_document.h"
#include "catalogue/record_reader.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::string_view kRecordWord = "level record";

/// Property names in lower case, as keys are compared.
const RecordFields<ObjectiveModel>& Fields() {
    static const RecordFields<ObjectiveModel> fields = {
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

/// Fills the level records straight from the parser's events. A long document then costs one pass
/// over its text, without building the whole tree of values first. The rules are those of every
/// catalogue document: keys without regard to case, unknown keys and nulls ignored, a value of the
/// wrong type (or a nested one) left at the default with a warning, an element that is no object
/// skipped with a warning.
class LevelsReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit LevelsReader(std::string_view fileName) : fileName_(fileName) {}

    std::vector<ObjectiveModel> records;
    /// The document's top level is something other than an array.
    bool notArray = false;

    bool null() override { return Scalar(nullptr, nullptr, true); }
    bool boolean(bool) override { return Scalar(nullptr, nullptr, false); }
    bool number_integer(number_integer_t value) override {
        const bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
        const int narrow = fits ? static_cast<int>(value) : 0;
        return Scalar(fits ? &narrow : nullptr, nullptr, false);
    }
    bool number_unsigned(number_unsigned_t value) override {
        const bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max());
        const int narrow = fits ? static_cast<int>(value) : 0;
        return Scalar(fits ? &narrow : nullptr, nullptr, false);
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar(nullptr, nullptr, false); }
    bool string(string_t& value) override { return Scalar(nullptr, &value, false); }
    bool binary(binary_t&) override { return Scalar(nullptr, nullptr, false); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) return TopIsNoArray();
        if (depth_ == 1) {
            inRecord_ = true;
            record_ = ObjectiveModel{};
        } else {
            Nested();
        }
        ++depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ != 2 || !inRecord_) return true;
        keyName_ = name;
        lowered_.assign(name);
        for (char& c : lowered_) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        const auto found = Fields().find(lowered_);
        field_ = found == Fields().end() ? nullptr : &found->second;
        return true;
    }
    bool end_object() override {
        --depth_;
        if (depth_ == 1 && inRecord_) {
            records.push_back(std::move(record_));
            inRecord_ = false;
            ++index_;
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 1) {
            record_reader::WarnSkipped(fileName_, kRecordWord, index_++);
        } else if (depth_ >= 2) {
            Nested();
        }
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    using Field = RecordFields<ObjectiveModel>::mapped_type;

    bool TopIsNoArray() {
        notArray = true;
        return false;
    }

    /// An object or array as a property's value: nothing of it fits a property.
    void Nested() {
        if (depth_ == 2 && inRecord_ && field_) record_reader::WarnUnusable(fileName_, kRecordWord, index_, keyName_);
        field_ = nullptr;
    }

    /// A value has arrived: `number` when it is a 32-bit integer, `text` when it is a string.
    bool Scalar(const int* number, const std::string* text, bool isNull) {
        if (depth_ == 0) return TopIsNoArray();
        if (depth_ == 1) {
            record_reader::WarnSkipped(fileName_, kRecordWord, index_++);
            return true;
        }
        if (depth_ != 2 || !inRecord_ || !field_ || isNull) return true;
        bool used = false;
        if (const auto* intField = std::get_if<int ObjectiveModel::*>(field_)) {
            if (number) {
                record_.*(*intField) = *number;
                used = true;
            }
        } else if (const auto* textField = std::get_if<std::string ObjectiveModel::*>(field_)) {
            if (text) {
                record_.*(*textField) = *text;
                used = true;
            }
        }
        if (!used) record_reader::WarnUnusable(fileName_, kRecordWord, index_, keyName_);
        return true;
    }

    std::string_view fileName_;
    int depth_ = 0;
    bool inRecord_ = false;
    std::size_t index_ = 0;
    ObjectiveModel record_;
    const Field* field_ = nullptr;
    std::string keyName_;
    std::string lowered_;
};

} // namespace

std::optional<std::vector<ObjectiveModel>> ObjectivesReader::Parse(std::string_view text, std::string_view fileName) {
    if (text.size() > ContentDocument::kMaxBytes) {
        engine::Log::Warning("document " + std::string(fileName) + " refused: " + std::to_string(text.size()) +
                             " bytes, more than the limit of " + std::to_string(ContentDocument::kMaxBytes));
        return std::nullopt;
    }
    LevelsReader reader(fileName);
    const bool parsed = nlohmann::json::sax_parse(text, &reader);
    if (reader.notArray) {
        engine::Log::Warning("document " + std::string(fileName) + " is not a JSON array");
        return std::nullopt;
    }
    if (!parsed) {
        engine::Log::Warning("document " + std::string(fileName) + " is not valid JSON");
        return std::nullopt;
    }
    return std::move(reader.records);
}
