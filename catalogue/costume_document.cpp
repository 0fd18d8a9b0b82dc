/*
 * Maps lower-case JSON keys to the members of CostumeModel and lets ReadRecords build the list
 * from that table.
 */
#include "catalogue/costume_document.h"

#include "catalogue/record_reader.h"

#include <string>

namespace {

/// Property names in lower case, as keys are compared.
const RecordFields<CostumeModel>& Fields() {
    // Built on the first call and shared by later ones. A new property needs an entry here, or its
    // key is ignored.
    static const RecordFields<CostumeModel> fields = {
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

} // namespace

std::vector<CostumeModel> CostumeDocument::Parse(std::string_view text, std::string_view fileName) {
    // CostumeModel has no default constructor, so an empty record is passed in. No result becomes
    // an empty list.
    return ReadRecords(text, fileName, Fields(), CostumeModel({}, {}), "record").value_or(std::vector<CostumeModel>{});
}
