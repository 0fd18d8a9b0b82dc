// The settings document (Settings.json): each of its readers, the time service's address and the
// house videos' list.
#include "app/session/settings_document.h"
#include "services/house_video_ad_service.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    std::string problem;
    const auto service = app::SettingsDocument::TimeService(text, problem);
    (void)service;
    const auto videos = HouseVideoAdService::FromSettingsDocument(std::string(text));
    (void)videos;
    return 0;
}
