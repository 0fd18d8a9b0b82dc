// The stored preference file: whatever it holds, what Parse keeps must write out and read back
// as the same values, or the next start would lose or change them.
#include "platform/storage/preference_data.h"
#include "tests/fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    std::string problem;
    std::vector<std::string> mended;
    const auto parsed = platform::PreferenceData::Parse(fuzz::Text(data, size), &problem, &mended);
    if (!parsed) return 0;
    const std::string written = parsed->Serialise();
    std::vector<std::string> mendedAgain;
    const auto again = platform::PreferenceData::Parse(written, &problem, &mendedAgain);
    if (!again || !mendedAgain.empty() || again->Serialise() != written) std::abort();
    return 0;
}
