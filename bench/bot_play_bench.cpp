// The bot playing the real game headless, from the menu on: its frames at the fastest speed the
// ramp reaches (where a long run ends up), and the slowest single frame in the first minute of a
// game (logic only: nothing is drawn).
#include "app/bot/bot_player.h"
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "core/game_manager_singleton.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/storage/file_preference_store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Holds a game in play at the end of the ramp; a retry starts the ramp over, so this is done
/// again every frame.
void PinToTheEndOfTheRamp() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (!gm || !gm->isGameplay || gm->gameOver) return;
    gm->gameSpeed = std::min(gm->gameSpeed, GameManagerSingleton::kFastestFall);
    gm->arcSpeed = std::min(gm->arcSpeed, GameManagerSingleton::kShortestThrow);
}

/// The game with the bot past the menu and into its first game, so that start-up's loading frames
/// are never timed as play; null (and the benchmark skipped) when either fails.
std::unique_ptr<HeadlessGame> BootIntoFirstGame(benchmark::State& state, std::unique_ptr<app::BotPlayer>& bot) {
    std::string error;
    auto game = HeadlessGame::Boot(1080, 1920, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    app::BotPlayer::PrepareStore(game->session().preferences(), app::BotPlayer::Mode::Basic);
    game->session().Boot();
    bot = std::make_unique<app::BotPlayer>(game->runtime());
    for (int frame = 0; frame < 600 && bot->gamesStarted() == 0; ++frame) {
        bot->BeforeFrame();
        game->session().Step(kFrame);
    }
    if (bot->gamesStarted() == 0) {
        state.SkipWithError("the bot never started a game");
        return nullptr;
    }
    return game;
}

void BotPlayFrameAtTheEndOfTheRamp(benchmark::State& state) {
    std::unique_ptr<app::BotPlayer> botPlayer;
    auto game = BootIntoFirstGame(state, botPlayer);
    if (!game) return;
    app::BotPlayer& bot = *botPlayer;
    for (auto _ : state) {
        PinToTheEndOfTheRamp();
        bot.BeforeFrame();
        game->session().Step(kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["games"] = bot.gamesStarted();
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

void BotMinuteSlowestFrame(benchmark::State& state) {
    constexpr int kFramesPerMinute = 60 * 60;
    double slowestMs = 0.0;
    int games = 0;
    for (auto _ : state) {
        std::unique_ptr<app::BotPlayer> botPlayer;
        auto game = BootIntoFirstGame(state, botPlayer);
        if (!game) return;
        app::BotPlayer& bot = *botPlayer;
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            bot.BeforeFrame();
            game->session().Step(kFrame);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowestMs = std::max(slowestMs, took.count());
        }
        games += bot.gamesStarted();
    }
    state.counters["slowest_ms"] = slowestMs;
    state.counters["games"] = games;
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

} // namespace

BENCHMARK(BotPlayFrameAtTheEndOfTheRamp)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The first minute of a game is one run; the figure is the median of three runs' slowest frames.
BENCHMARK(BotMinuteSlowestFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
