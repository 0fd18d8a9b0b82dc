#pragma once

#include "app/session/game_session.h"
#include "engine/render/render_backend.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class TextMeasurer;
}
namespace platform {
class SdlRenderBackend;
}

/// The whole game booted headless for a benchmark: stored preferences in a temporary folder that
/// goes with it, the tutorial marked as done so that a game can start. It draws nothing, or draws
/// every frame with SDL's software renderer into memory, as a window without a GPU does.
class HeadlessGame {
public:
    enum class Drawing { None, Software };

    /// Null with the reason in `error` when the session cannot start.
    static std::unique_ptr<HeadlessGame> Boot(int width, int height, std::string& error,
                                              Drawing drawing = Drawing::None);
    ~HeadlessGame();

    app::GameSession& session() { return *session_; }
    engine::Runtime& runtime() { return session_->runtime(); }
    /// Null unless the game draws in software.
    platform::SdlRenderBackend* softwareBackend() { return software_.get(); }
    /// Leaves the drawing out for a while (false) and takes it up again: a benchmark's long lead-up
    /// then costs only the game's time. No-op without software drawing.
    void DrawFrames(bool draw);

private:
    HeadlessGame(int width, int height);

    std::filesystem::path data_;
    engine::NullRenderBackend backend_;
    // Before the session, so that both outlive it: its runtime points at them.
    std::unique_ptr<engine::TextMeasurer> measurer_;
    std::unique_ptr<platform::SdlRenderBackend> software_;
    std::unique_ptr<app::GameSession> session_;
};
