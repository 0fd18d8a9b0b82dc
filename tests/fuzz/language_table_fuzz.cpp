// The language tables (localizedText_<Language>.json).
#include "services/localization_data.h"
#include "tests/fuzz/fuzz_input.h"

// Parses any bytes as a language table and drops the result, so a crash, not a refusal, fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const auto table = LocalizationData::Parse(fuzz::Text(data, size), "localizedText_English.json");
    (void)table;
    return 0;
}
