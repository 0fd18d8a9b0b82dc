#pragma once

#include <string>

namespace platform {

class ContentStore;
class DeviceServices;
class PreferenceStore;

/// The device facilities of the running session, for game code that needs them at the moment of use
/// (stored preferences are read and written where they are used, never cached).
struct PlatformServices {
    PreferenceStore* preferences = nullptr;
    ContentStore* content = nullptr;
    DeviceServices* device = nullptr;
    /// The player's language by name ("Spanish"): the device's, unless the player chose another.
    std::string languageName;

    /// The services of the current session; every member is set while a session runs.
    static PlatformServices& Current();
};

} // namespace platform
