/*
 * Boots a game session with a fixed seed on its own temporary folder, and tears both down in the
 * order they depend on each other.
 */
#include "bench/headless_game.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/services/device_services.h"
#include "platform/storage/file_preference_store.h"
#include "progression/player_state.h"

#include <stdlib.h>

std::unique_ptr<HeadlessGame> HeadlessGame::Boot(int width, int height, std::string& error, bool pastIntroduction) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::unique_ptr<HeadlessGame> game(new HeadlessGame(width, height));
    std::string pattern = (std::filesystem::temp_directory_path() / "binwhirl-bench-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder";
        return nullptr;
    }
    // Set before the session is created, so a failed start still removes the folder.
    game->data_ = pattern;

    app::GameSession::Config config;
    config.width = width;
    config.height = height;
    config.seed = 5;
    config.dataDir = game->data_;
    config.skipIntroduction = pastIntroduction;
    game->session_ = app::GameSession::Create(std::move(config), error);
    if (!game->session_) return nullptr;
    game->runtime().SetRenderBackend(&game->backend_);
    PlayerState::MarkTutorialDone();
    return game;
}

HeadlessGame::~HeadlessGame() {
    // The session writes its preferences while it is torn down: it goes before its folder.
    session_.reset();
    // With an error code, remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
}
