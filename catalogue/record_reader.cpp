/*
 * Turns JSON numbers into 32-bit integers without wrapping and words the warnings ReadRecords
 * logs, so a bad value or record costs only itself and the rest still loads.
 */
#include "catalogue/record_reader.h"

#include "engine/core/log.h"

#include <cstdint>
#include <limits>

namespace record_reader {

bool ReadInt32(const nlohmann::json& value, int& out) {
    // A number written as 5.0 is refused as well, because the parser keeps it as floating point.
    if (!value.is_number_integer()) return false;
    // Unsigned beyond INT64_MAX would not survive the signed read; such a value is out of range anyway.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) return false;
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) return false;
    // Written only on success, so a refused value such as 3000000000 leaves the caller's default
    // in place.
    out = static_cast<int>(wide);
    return true;
}

void WarnSkipped(std::string_view fileName, std::string_view recordWord, std::size_t index) {
    engine::Log::Warning(std::string(fileName) + ": " + std::string(recordWord) + " " + std::to_string(index) +
                         " is not an object, skipped");
}

void WarnUnusable(std::string_view fileName, std::string_view recordWord, std::size_t index, const std::string& key) {
    engine::Log::Warning(std::string(fileName) + ": " + std::string(recordWord) + " " + std::to_string(index) +
                         " has an unusable \"" + key + "\", left at its default");
}

} // namespace record_reader
