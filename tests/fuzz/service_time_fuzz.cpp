// The time service's answer and the date texts in it (and stored from it): a date that reads
// must write back to a text that reads as the same instant.
#include "progression/daily_reward.h"
#include "progression/service_time.h"
#include "tests/fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    std::string dateText(text);
    if (const auto answer = DailyReward::DateInfo::Parse(std::string(text))) dateText = answer->currentDateTime;
    if (const auto time = ServiceTime::Parse(dateText)) {
        const auto again = ServiceTime::Parse(time->ToText());
        if (!again || *again != *time) std::abort();
    }
    return 0;
}
