#pragma once

#include "progression/objective_model.h"

#include <optional>
#include <string_view>
#include <vector>

/// Reads the challenge levels document: an array of level records whose keys match the record's
/// properties without regard to case. A missing or unusable value leaves 0 or no text.
class ObjectivesReader {
public:
    /// Nothing when the text is no JSON array at all; records that are not objects are skipped.
    static std::optional<std::vector<ObjectiveModel>> Parse(std::string_view text, std::string_view fileName);
};
