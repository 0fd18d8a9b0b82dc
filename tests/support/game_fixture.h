#pragma once

#include "app/session/game_session.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class HttpClient;
class ManualDeviceClock;
class PreferenceStore;
class SdlTextMeasurer;
} // namespace platform

namespace testsupport {

/// A folder under the system's temporary folder that is removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Boots the whole game headless with the real content, a fresh preference folder, a seed and a
/// screen size, and plays it the way a player would: frames of 1/60 s, touches, taps, swipes and
/// the back key. Positions are pixels of the drawing surface with the origin at the bottom-left, as a
/// finger on the glass gives them; they are the game's screen pixels too, unless the surface is wider
/// than the widest screen shape and the game plays in an area in its middle (Runtime::playArea).
class GameFixture {
public:
    struct Setup {
        int width = 1080;
        int height = 1920;
        std::uint64_t seed = 1;
        std::string language = "English";
        /// A player's very first start: the store is left empty, so the first game is the tutorial.
        /// Otherwise a fresh store starts with the tutorial stored as done ("isTutoEnabled" 1), the way
        /// most tests want a game to begin: a tap on Play throws pieces at once.
        bool firstRun = false;
        /// Runs before the first screen opens, e.g. to store preferences a test starts from.
        std::function<void(platform::PreferenceStore&)> beforeBoot;
        /// Keep the preference folder of an earlier fixture (a restart of the game).
        std::filesystem::path dataDir;
        /// The network of the run; none (every request fails) when empty.
        std::function<std::unique_ptr<platform::HttpClient>()> http;
        /// Scheme and host of the time service; empty keeps the settings document's.
        std::string timeServiceUrl;
        /// False (the default): the game starts as a returning player at the menu, as tests that tap
        /// Play at once expect: "firstTime" is stored as 1 when it is 0, and the splash
        /// ends on the first frame of the main screen. True plays the splash's 3 seconds and, while
        /// "firstTime" is 0 (a fresh folder), the first-run introduction video; see RunPastSplash.
        bool introduction = false;
        /// A screen to open in place of the start-up screen (a development scene); empty: none.
        std::string startScreen;
    };

    GameFixture();
    explicit GameFixture(Setup setup);
    ~GameFixture();

    engine::Runtime& runtime() { return session_->runtime(); }
    platform::SdlTextMeasurer& textMeasurer() { return *textMeasurer_; }
    app::GameSession& session() { return *session_; }
    platform::PreferenceStore& prefs();
    /// The device's clock: it stands still unless the test moves it.
    platform::ManualDeviceClock& clock() { return *clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    int width() const { return backend_.width(); }
    int height() const { return backend_.height(); }

    void Step(int frames = 1);
    /// Steps until the predicate holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
    /// Steps until the splash is over (the menu music plays, the first-run video starts); false when
    /// it did not end within 5 s.
    bool RunPastSplash();

    void TouchDown(engine::Vector2 at, int finger = 0);
    void TouchMove(engine::Vector2 to, int finger = 0);
    void TouchUp(engine::Vector2 at, int finger = 0);
    /// Down, one frame, up, one frame.
    void Tap(engine::Vector2 at, int finger = 0);
    /// Down, moves spread over the frames, up on the last one, then one more frame.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int frames = 6, int finger = 0);
    void Back();

    engine::GameObject* Find(const std::string& name) { return runtime().Find(name); }
    engine::GameObject* FindWithTag(const std::string& tag) { return runtime().FindWithTag(tag); }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    std::unique_ptr<TemporaryFolder> ownedData_;
    std::filesystem::path dataDir_;
    engine::NullRenderBackend backend_;
    platform::ManualDeviceClock* clock_ = nullptr;
    std::unique_ptr<app::GameSession> session_;
    /// Labels are laid out with the shipped fonts, as on a device, though nothing is drawn.
    std::unique_ptr<platform::SdlTextMeasurer> textMeasurer_;
};

} // namespace testsupport
