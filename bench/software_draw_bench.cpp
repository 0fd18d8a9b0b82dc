// Whole frames drawn with SDL's software renderer into memory, as a window draws them where no GPU
// does (and as a headless screenshot run does): the menu, a game the bot plays, and the garbage
// rain piled up, at a common tall phone screen and a large one. The game's own work is in the
// figure too, but it is a few hundredths of a millisecond.
#include "app/bot/bot_player.h"
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "core/game_manager_singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_button.h"
#include "flow/main_screen.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/storage/file_preference_store.h"
#include "powerups/garbage_rain.h"
#include "powerups/power_up_prefabs.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;

struct ScreenSize {
    int width;
    int height;
};

// Frames drawn before the measurement, so that it does not count the first rasters of the pictures.
constexpr int kWarmFrames = 20;

void WarmUp(HeadlessGame& game) {
    game.DrawFrames(true);
    for (int i = 0; i < kWarmFrames; ++i) game.runtime().Frame(kStep);
}

bool MenuIsInteractive(Runtime& rt) {
    if (rt.currentScreen() != kMainScreen) return false;
    GameObject* play = rt.Find("PlayButton");
    if (!play || !play->activeInHierarchy()) return false;
    const auto* button = play->GetComponent<UIButton>();
    return !button || button->IsInteractable();
}

/// Rasterisations so far: those the measured frames make are counted apart, as none should be made
/// once the pictures settled.
std::size_t Rasterised(HeadlessGame& game) { return game.softwareBackend()->stats().rasterisations; }

/// Pixels the measured frames drew again: a frame's cost follows them, and unlike its time they do
/// not move with the load of the machine.
long long Redrawn(HeadlessGame& game) { return game.softwareBackend()->stats().lastDrawnPixels; }

void Report(benchmark::State& state, HeadlessGame& game, ScreenSize size, std::size_t rasterisedBefore,
            long long redrawn) {
    const double megapixels = static_cast<double>(size.width) * size.height / 1e6;
    // Seconds per million pixels: a larger screen should cost no more per pixel.
    state.counters["s_per_megapixel"] =
        benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const auto stats = game.softwareBackend()->stats();
    state.counters["picture_mb"] = static_cast<double>(stats.pictureBytes + stats.drawnSizeBytes + stats.turnedSourceBytes) / (1 << 20);
    state.counters["rasterisations"] = static_cast<double>(stats.rasterisations);
    state.counters["rasterised_measured"] = static_cast<double>(stats.rasterisations - rasterisedBefore);
    // The share of the screen a measured frame drew again.
    state.counters["redrawn_share"] = benchmark::Counter(static_cast<double>(redrawn) / (megapixels * 1e6),
                                                         benchmark::Counter::kAvgIterations);
    Log::SetMinimumLevel(LogLevel::Info);
}

std::unique_ptr<HeadlessGame> BootToMenu(benchmark::State& state, ScreenSize size) {
    std::string error;
    auto game = HeadlessGame::Boot(size.width, size.height, error, HeadlessGame::Drawing::Software);
    if (!game) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    game->DrawFrames(false);
    return game;
}

void MenuFrame(benchmark::State& state, ScreenSize size) {
    auto game = BootToMenu(state, size);
    if (!game) return;
    Runtime& rt = game->runtime();
    game->session().Boot();
    for (int i = 0; i < 600 && !MenuIsInteractive(rt); ++i) rt.Frame(kStep);
    if (!MenuIsInteractive(rt)) {
        state.SkipWithError("the menu did not open");
        return;
    }
    for (int i = 0; i < 180; ++i) rt.Frame(kStep); // past the menu's entrance
    WarmUp(*game);
    const std::size_t rasterisedBefore = Rasterised(*game);
    long long redrawn = 0;
    for (auto _ : state) {
        rt.Frame(kStep);
        benchmark::ClobberMemory();
        redrawn += Redrawn(*game);
    }
    Report(state, *game, size, rasterisedBefore, redrawn);
}

void GameFrame(benchmark::State& state, ScreenSize size) {
    auto game = BootToMenu(state, size);
    if (!game) return;
    Runtime& rt = game->runtime();
    app::BotPlayer::PrepareStore(game->session().preferences(), app::BotPlayer::Mode::Basic);
    app::BotPlayer bot(rt);
    game->session().Boot();
    auto played = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            bot.BeforeFrame();
            rt.Frame(kStep);
        }
    };
    for (int i = 0; i < 900 && !(GameManagerSingleton::instance && GameManagerSingleton::instance->isGameplay); ++i) {
        played(1);
    }
    if (!GameManagerSingleton::instance || !GameManagerSingleton::instance->isGameplay) {
        state.SkipWithError("no game started");
        return;
    }
    played(300); // pieces in the air and in the bins
    game->DrawFrames(true);
    played(kWarmFrames);
    const std::size_t rasterisedBefore = Rasterised(*game);
    long long redrawn = 0;
    for (auto _ : state) {
        bot.BeforeFrame();
        rt.Frame(kStep);
        benchmark::ClobberMemory();
        redrawn += Redrawn(*game);
    }
    Report(state, *game, size, rasterisedBefore, redrawn);
}

void RainFrame(benchmark::State& state, ScreenSize size) {
    auto game = BootToMenu(state, size);
    if (!game) return;
    Runtime& rt = game->runtime();
    game->session().Boot();
    for (int i = 0; i < 600 && rt.currentScreen() != kMainScreen; ++i) rt.Frame(kStep);
    if (rt.currentScreen() != kMainScreen || !GameManagerSingleton::instance) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    GameManagerSingleton::instance->score = 0;
    GameObject* rainObject = rt.Instantiate(kGarbageRainPrefab);
    if (!rainObject || !rainObject->GetComponent<GarbageRain>()) {
        state.SkipWithError("no garbage rain");
        return;
    }
    // 101 pieces in ten seconds, then two more for the pile to settle.
    for (int i = 0; i < 12 * 60; ++i) rt.Frame(kStep);
    WarmUp(*game);
    const std::size_t rasterisedBefore = Rasterised(*game);
    long long redrawn = 0;
    for (auto _ : state) {
        rt.Frame(kStep);
        benchmark::ClobberMemory();
        redrawn += Redrawn(*game);
    }
    Report(state, *game, size, rasterisedBefore, redrawn);
}

void Register(const char* kind, void (*run)(benchmark::State&, ScreenSize), ScreenSize size) {
    const std::string name =
        std::string("SoftwareDraw") + kind + "Frame" + std::to_string(size.width) + "x" + std::to_string(size.height);
    benchmark::RegisterBenchmark(name.c_str(), run, size)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

const bool kRegistered = [] {
    for (const ScreenSize size : {ScreenSize{1080, 2340}, ScreenSize{1440, 3200}}) {
        Register("Menu", MenuFrame, size);
        Register("Game", GameFrame, size);
        Register("Rain", RainFrame, size);
    }
    return true;
}();

} // namespace
