#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

/// The game's settings document (content/Settings.json): an object of the run's settings.
class SettingsDocument {
public:
    static constexpr const char* kFileName = "Settings.json";
    /// The text "timeService" of the document; null with a one-line `problem` otherwise.
    static std::optional<std::string> TimeService(std::string_view text, std::string& problem);
};

} // namespace app
