#pragma once

#include "app/session/game_session.h"
#include "engine/render/render_backend.h"

#include <filesystem>
#include <memory>
#include <string>

/// The whole game booted headless for a benchmark: stored preferences in a temporary folder that
/// goes with it, nothing drawn, the tutorial marked as done so that a game can start.
class HeadlessGame {
public:
    /// Null with the reason in `error` when the session cannot start. `pastIntroduction` starts as
    /// a returning player does, at the menu without the splash.
    static std::unique_ptr<HeadlessGame> Boot(int width, int height, std::string& error, bool pastIntroduction = false);
    ~HeadlessGame();

    app::GameSession& session() { return *session_; }
    engine::Runtime& runtime() { return session_->runtime(); }

private:
    HeadlessGame(int width, int height) : backend_(width, height) {}

    std::filesystem::path data_;
    engine::NullRenderBackend backend_;
    std::unique_ptr<app::GameSession> session_;
};
