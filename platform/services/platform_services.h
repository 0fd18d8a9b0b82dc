#pragma once

#include <filesystem>
#include <string>

namespace platform {

class ContentStore;
class DeviceClock;
class DeviceServices;
class HttpClient;
class PreferenceStore;
class VideoPlayerFactory;

/// The device facilities of the running session, for game code that needs them at the moment of use
/// (stored preferences are read and written where they are used, never cached).
struct PlatformServices {
    PreferenceStore* preferences = nullptr;
    ContentStore* content = nullptr;
    DeviceServices* device = nullptr;
    /// The player's language by name ("Spanish"): the device's, unless the player chose another.
    std::string languageName;
    /// GET requests to the internet (the time service).
    HttpClient* http = nullptr;
    /// The device's date and time; game code never reads a clock of its own.
    DeviceClock* clock = nullptr;
    /// Scheme and host of the world-clock service, without the path: the settings document's, or
    /// the command line's, or on the web the page's own origin.
    std::string timeServiceUrl;
    /// Makes the video players of the platform (FFmpeg on desktop, the page's video element in a
    /// browser, the frame clock headless).
    VideoPlayerFactory* video = nullptr;
    /// The user data folder, the one place the game writes files of its own (the screenshot it
    /// shares, the copy of a costume picture); the stored preferences live there too.
    std::filesystem::path dataFolder;

    /// The services of the current session; every member is set while a session runs.
    static PlatformServices& Current();
};

} // namespace platform
