// The challenge levels document.
#include "progression/objectives_reader.h"
#include "tests/fuzz/fuzz_input.h"

// Reads any bytes as challenge levels; the outcome is ignored, since refusing a bad document is
// fine.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const auto levels = ObjectivesReader::Parse(fuzz::Text(data, size), "Objectives.json");
    (void)levels;
    return 0;
}
