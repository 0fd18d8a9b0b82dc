/*
 * Looks up outside addresses in the settings document and passes them to the device's opener.
 * Nothing is cached: each Get reads and parses the document again, and OpenSetting sends what Get
 * finds through the scheme check in Open.
 */
#include "frontend/studio_addresses.h"

#include "engine/core/log.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"

#include <nlohmann/json.hpp>

namespace StudioAddresses {

namespace {

// Searching backwards from position 0 can match only at the very start. Case counts, so schemes
// must be written in lower case.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

std::string Get(const char* key) {
    platform::ContentStore* content = platform::PlatformServices::Current().content;
    if (!content) return {};
    const auto text = content->Read("Settings.json");
    if (!text) return {};
    // With exceptions turned off, broken JSON gives a discarded value, which the object test below
    // turns into an empty result.
    const auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object()) return {};
    const auto found = settings.find(key);
    if (found == settings.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

bool Open(const std::string& address) {
    // The settings document is ours, but a page opener must never be handed a file or a program.
    if (!StartsWith(address, "https://") && !StartsWith(address, "http://") && !StartsWith(address, "mailto:")) {
        if (!address.empty()) engine::Log::Warning("address not opened (only http, https and mailto): " + address);
        return false;
    }
    platform::DeviceServices* device = platform::PlatformServices::Current().device;
    return device && device->OpenAddress(address);
}

bool OpenSetting(const char* key) {
    const std::string address = Get(key);
    return !address.empty() && Open(address);
}

} // namespace StudioAddresses
