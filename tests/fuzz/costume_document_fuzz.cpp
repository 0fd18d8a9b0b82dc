// The catalogue documents: costumes, worlds, power-ups, daily and gift costumes.
#include "catalogue/costume_document.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const auto records = CostumeDocument::Parse(fuzz::Text(data, size), "Costumes.json");
    (void)records;
    return 0;
}
