// The settings document (Settings.json).
#include "app/session/settings_document.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    std::string problem;
    const auto service = app::SettingsDocument::TimeService(fuzz::Text(data, size), problem);
    (void)service;
    return 0;
}
