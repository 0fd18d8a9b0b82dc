#include "bench/headless_game.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text_measurer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/services/device_services.h"
#include "platform/storage/file_preference_store.h"
#include "progression/player_state.h"

#include <stdlib.h>

namespace {
/// SDL and its picture and font libraries for the rest of the benchmark program: a context can be
/// made only once at a time, and starting it again for every benchmark would only add noise.
bool SdlStarted(std::string& error) {
    static std::unique_ptr<platform::SdlContext> context = platform::SdlContext::Create(false, error);
    return context != nullptr;
}
} // namespace

HeadlessGame::HeadlessGame(int width, int height) : backend_(width, height) {}

std::unique_ptr<HeadlessGame> HeadlessGame::Boot(int width, int height, std::string& error, Drawing drawing) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    if (drawing == Drawing::Software && !SdlStarted(error)) return nullptr;
    std::unique_ptr<HeadlessGame> game(new HeadlessGame(width, height));
    std::string pattern = (std::filesystem::temp_directory_path() / "binwhirl-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder";
        return nullptr;
    }
    game->data_ = pattern;

    app::GameSession::Config config;
    config.width = width;
    config.height = height;
    config.seed = 5;
    config.dataDir = game->data_;
    config.skipIntroduction = true;
    game->session_ = app::GameSession::Create(std::move(config), error);
    if (!game->session_) return nullptr;
    if (drawing == Drawing::Software) {
        game->software_ = platform::SdlRenderBackend::CreateOffscreen(width, height, game->session_->assets(), error);
        if (!game->software_) return nullptr;
        game->runtime().SetRenderBackend(game->software_.get());
        // Labels are laid out as a window lays them out, at the sizes they are drawn.
        game->measurer_ = std::make_unique<platform::SdlTextMeasurer>(game->session_->assets());
        game->runtime().SetTextMeasurer(game->measurer_.get());
    } else {
        game->runtime().SetRenderBackend(&game->backend_);
    }
    PlayerState::MarkTutorialDone();
    return game;
}

void HeadlessGame::DrawFrames(bool draw) {
    if (!software_) return;
    runtime().SetRenderBackend(draw ? static_cast<engine::RenderBackend*>(software_.get()) : &backend_);
}

HeadlessGame::~HeadlessGame() {
    // The session writes its preferences while it is torn down: it goes before its folder, and
    // before the backend and the measurer its runtime points at.
    session_.reset();
    software_.reset();
    measurer_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
}
