/*
 * Pulls the time service text out of the settings document, giving the same problem line whichever
 * way that fails.
 */
#include "app/session/settings_document.h"

#include <nlohmann/json.hpp>

namespace app {

std::optional<std::string> SettingsDocument::TimeService(std::string_view text, std::string& problem) {
    const auto settings = nlohmann::json::parse(text, nullptr, false);
    // Text that fails to parse is no object either.
    if (settings.is_object()) {
        const auto found = settings.find("timeService");
        if (found != settings.end() && found->is_string()) return found->get<std::string>();
    }
    problem = std::string(kFileName) + ": no text \"timeService\"";
    return std::nullopt;
}

} // namespace app
