/*
 * Turns the text of a challenge document into level records by giving the generic record reader a
 * table that ties property names to members of ObjectiveModel.
 */
#include "core/objectives_reader.h"

#include "catalogue/record_reader.h"

#include <string>

namespace {

/// Property names in lower case, as keys are compared.
const RecordFields<ObjectiveModel>& Fields() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid. Each row pairs a key with a pointer to member: a new property needs both a member in
    // the model and a row here.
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

} // namespace

std::optional<std::vector<ObjectiveModel>> ObjectivesReader::Parse(std::string_view text, std::string_view fileName) {
    return ReadRecords(text, fileName, Fields(), ObjectiveModel{}, "level record");
}
