#pragma once

#include "catalogue/costume_model.h"

#include <string_view>
#include <vector>

/// Turns the text of a catalogue document (a JSON array of records) into costume records.
///
/// Keys match property names without regard to case; keys that name no property are ignored, and a
/// value of the wrong type leaves its property at the default (logged). A document that is not a
/// JSON array gives an empty list; a record that is not an object is skipped.
class CostumeDocument {
public:
    static std::vector<CostumeModel> Parse(std::string_view text, std::string_view fileName);
};
