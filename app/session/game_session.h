#pragma once

#include "engine/core/runtime.h"
#include "platform/http/http_client.h"
#include "platform/services/device_clock.h"
#include "platform/video/video_player.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HouseVideoAdService;
class LocalGamesService;

namespace platform {
class ContentStore;
class DeviceServices;
class FilePreferenceStore;
class PreferenceStore;
class VideoPlayerFactory;
} // namespace platform

namespace app {

class ContentAssetReader;

/// Everything one run of the game needs, wired together: the runtime, stored preferences, the content
/// store and the device services. The desktop program, headless runs and the test fixture all boot
/// the game through this, so that they run the same game.
class GameSession {
public:
    struct Config {
        int width = 540;
        int height = 1170;
        std::uint64_t seed = 1;
        std::filesystem::path dataDir;    ///< empty: the user's data folder
        std::filesystem::path contentDir; ///< empty: next to the program, else the source tree's
        std::string language;             ///< device language name; empty asks the device
        std::string startScreen;          ///< opened instead of the game's first screen when set
        /// Null runs without a device (headless); the session then answers with null services.
        std::unique_ptr<platform::DeviceServices> device;
        /// Null gives no network: every request fails (headless runs replay the same way each time).
        std::unique_ptr<platform::HttpClient> http;
        /// Null reads the device's real clock.
        std::unique_ptr<platform::DeviceClock> clock;
        /// Scheme and host of the time service; empty takes the one of content/Settings.json.
        std::string timeServiceUrl;
        /// Null plays videos by the frame clock without drawing them (headless runs and tests).
        std::unique_ptr<platform::VideoPlayerFactory> video;
        /// Wraps the preference file in the store the game reads and writes through, made as soon as
        /// the file is open; null lets the game use the file itself. A browser copies each change
        /// on to browser storage this way, or a closed tab would forget it.
        std::function<std::unique_ptr<platform::PreferenceStore>(platform::FilePreferenceStore&)> preferenceLayer;
        /// Starts as a returning player past the splash: "firstTime" is stored as 1 when it is 0
        /// and the splash ends on its first frame. For replays, bots and tests that begin at the menu.
        bool skipIntroduction = false;
    };

    /// Null with a one-line reason when the content folder cannot be found.
    static std::unique_ptr<GameSession> Create(Config config, std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Runtime& runtime() { return runtime_; }
    /// The preference file itself, for what looks at the stored data as a whole (the state dump, a
    /// bot's preparation, tests); the game reads and writes through StoredPreferences.
    platform::FilePreferenceStore& preferences() { return *preferences_; }
    platform::ContentStore& content() { return *content_; }
    platform::DeviceServices& device() { return *device_; }
    platform::HttpClient& http() { return *http_; }
    platform::DeviceClock& clock() { return *clock_; }
    const engine::AssetReader& assets() const;
    const std::string& language() const { return language_; }

    /// Checks that every document the game needs can be read and parsed; false with
    /// "<file>: <problem>" otherwise.
    bool CheckContent(std::string& error) const;
    /// Works out the play-field layout from the screen and opens the first screen of the game (or the
    /// start screen asked for); false when there is no such screen.
    bool Boot();
    /// One frame; answers of the network that arrived since the last one are handed over first.
    void Step(float realSeconds);
    /// The program went to the background (true) or came back. Going there, the stored preferences
    /// are put on disk before this returns: a program in the background may be ended unasked.
    void SetApplicationPaused(bool paused);

    /// The content folder the program uses when none is given.
    static std::filesystem::path DefaultContentDir();

private:
    GameSession() = default;
    /// The store the game reads and writes through: the layer over the file when there is one.
    platform::PreferenceStore& gameStore();

    std::unique_ptr<platform::FilePreferenceStore> preferences_;
    /// Config::preferenceLayer's store over preferences_; after it, so that it goes first.
    std::unique_ptr<platform::PreferenceStore> preferenceLayer_;
    std::unique_ptr<platform::ContentStore> content_;
    std::unique_ptr<ContentAssetReader> assets_;
    std::unique_ptr<platform::DeviceServices> device_;
    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<platform::DeviceClock> clock_;
    /// Attached only when the run has no other games service (a test may bring its own).
    std::unique_ptr<LocalGamesService> games_;
    /// Attached only when the run has no other video service.
    std::unique_ptr<HouseVideoAdService> videoAds_;
    std::unique_ptr<platform::VideoPlayerFactory> video_;
    bool skipIntroduction_ = false;
    std::string language_;
    std::string firstScreen_;
    std::string startScreen_;
    std::vector<std::string> requiredDocuments_;
    // Last, so that it goes first: components may still use the services while the screen is torn down.
    engine::Runtime runtime_;
};

} // namespace app
