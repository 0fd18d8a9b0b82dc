/*
 * Builds a headless game session from a Setup and plays it one fixed frame at a time. The
 * constructor picks the data folder, fills the config, creates the session, attaches the render
 * backend and text measurer, stores the starting preferences and only then boots. Touch and back
 * calls queue raw input on the runtime for a later frame. Tap, Swipe and Back step frames
 * themselves, while TouchDown, TouchMove and TouchUp leave that to the caller.
 */
#include "tests/support/game_fixture.h"

#include "core/game_manager_singleton.h"
#include "frontend/custom_splash.h"
#include "core/const_vars.h"
#include "platform/http/http_client.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/services/device_clock.h"
#include "platform/services/device_services.h"
#include "platform/storage/content_store.h"
#include "platform/storage/file_preference_store.h"

#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace testsupport {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "binwhirl-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so the string must be
    // writable and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which matters in
    // a destructor.
    std::filesystem::remove_all(path_, ec);
}

GameFixture::GameFixture() : GameFixture(Setup{}) {}

GameFixture::GameFixture(Setup setup) : backend_(setup.width, setup.height) {
    if (setup.dataDir.empty()) {
        ownedData_ = std::make_unique<TemporaryFolder>();
        dataDir_ = ownedData_->path();
    } else {
        dataDir_ = setup.dataDir;
    }
    app::GameSession::Config config;
    config.width = setup.width;
    config.height = setup.height;
    config.seed = setup.seed;
    config.dataDir = dataDir_;
    config.contentDir = BINWHIRL_CONTENT_DIR;
    config.language = setup.language;
    if (setup.http) config.http = setup.http();
    config.timeServiceUrl = setup.timeServiceUrl;
    config.skipIntroduction = !setup.introduction;
    config.startScreen = setup.startScreen;
    auto clock = std::make_unique<platform::ManualDeviceClock>();
    // Taken before ownership moves into the config, so that tests can still set the clock through
    // clock().
    clock_ = clock.get();
    config.clock = std::move(clock);
    std::string error;
    session_ = app::GameSession::Create(std::move(config), error);
    if (!session_) throw std::runtime_error(error);
    session_->runtime().SetRenderBackend(&backend_);
    textMeasurer_ = std::make_unique<platform::SdlTextMeasurer>(session_->assets());
    session_->runtime().SetTextMeasurer(textMeasurer_.get());
    // A restart (an earlier fixture's folder) keeps what that run stored.
    if (!setup.firstRun && setup.dataDir.empty()) session_->preferences().SetInt(ConstVars::tutoKey, 1);
    // Runs after the tutorial default, so a test can overwrite it, and before Boot, so the first
    // screen finds the result.
    if (setup.beforeBoot) setup.beforeBoot(session_->preferences());
    session_->Boot();
}

// Defined here because the header only forward-declares SdlTextMeasurer, and its unique_ptr needs
// the full type. Members are destroyed in reverse order, so an owned temporary folder goes after
// the session.
GameFixture::~GameFixture() = default;

platform::PreferenceStore& GameFixture::prefs() { return session_->preferences(); }

void GameFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) session_->Step(kFrame);
}

bool GameFixture::RunPastSplash() {
    return RunUntil([this] { return !runtime().FindComponent<CustomSplash>() && GameManagerSingleton::instance &&
                                    !GameManagerSingleton::instance->splashScreen; },
                    5 * 60);
}

bool GameFixture::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    // Looks once more after the last frame, so a condition first met by that frame still counts.
    return predicate();
}

void GameFixture::TouchDown(engine::Vector2 at, int finger) {
    runtime().input().QueueTouch(engine::Input::RawKind::Down, finger, at);
}
void GameFixture::TouchMove(engine::Vector2 to, int finger) {
    runtime().input().QueueTouch(engine::Input::RawKind::Move, finger, to);
}
void GameFixture::TouchUp(engine::Vector2 at, int finger) {
    runtime().input().QueueTouch(engine::Input::RawKind::Up, finger, at);
}

void GameFixture::Tap(engine::Vector2 at, int finger) {
    TouchDown(at, finger);
    Step();
    TouchUp(at, finger);
    Step();
}

void GameFixture::Swipe(engine::Vector2 from, engine::Vector2 to, int frames, int finger) {
    TouchDown(from, finger);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // With 6 frames the finger moves by sixths of the way, and the sixth point is the end
        // itself, where it lifts. The count must be at least 1, or the finger stays down.
        const engine::Vector2 p = engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
        if (i == frames) {
            TouchUp(p, finger);
        } else {
            TouchMove(p, finger);
        }
        Step();
    }
}

void GameFixture::Back() {
    runtime().input().QueueBack();
    Step();
}

} // namespace testsupport
