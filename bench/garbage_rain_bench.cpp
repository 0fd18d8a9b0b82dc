// One headless frame of the game-over screen under the garbage rain of a game that ended at 0
// points: the main screen with its menu put away and all 101 solid pieces down and piled on the ground,
// from five seconds after the last one fell.
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "core/game_manager_singleton.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/physics/rigidbody_2d.h"
#include "flow/main_screen.h"
#include "garbage/garbage_item.h"
#include "powerups/garbage_rain.h"
#include "powerups/power_up_prefabs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

struct PileStillness {
    double awakePieces = 0.0;             // on average over the frames
    double degreesPerPieceAndFrame = 0.0; // how far a piece turns, on average
};

PileStillness MeasureStillness(Runtime& rt, const GarbageRain& rain) {
    constexpr int kFrames = 60;
    double turned = 0.0;
    int awake = 0;
    std::size_t pieces = 0;
    for (int i = 0; i < kFrames; ++i) {
        std::vector<float> before;
        for (const auto& handle : rain.garbageRainHolder) {
            if (GarbageItem* piece = handle.get()) before.push_back(piece->transform().rotation());
        }
        rt.Frame(1.0f / 60.0f);
        std::size_t k = 0;
        for (const auto& handle : rain.garbageRainHolder) {
            GarbageItem* piece = handle.get();
            if (!piece || k >= before.size()) continue;
            turned += std::fabs(std::remainder(piece->transform().rotation() - before[k++], 360.0f));
            if (piece->rigidBody && !piece->rigidBody->IsSleeping()) ++awake;
        }
        pieces = std::max(pieces, k);
    }
    const double samples = static_cast<double>(std::max<std::size_t>(1, pieces)) * kFrames;
    return {awake / static_cast<double>(kFrames), turned / samples};
}

void GarbageRainFrameWith101Pieces(benchmark::State& state) {
    std::string error;
    auto game = HeadlessGame::Boot(1080, 2340, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runtime& rt = game->runtime();
    app::GameSession* session = &game->session();
    session->Boot();
    for (int i = 0; i < 600 && rt.currentScreen() != kMainScreen; ++i) rt.Frame(1.0f / 60.0f);
    if (rt.currentScreen() != kMainScreen || !GameManagerSingleton::instance) {
        state.SkipWithError("the main screen did not open");
        return;
    }

    // The rain falls over the game-over screen, where the menu is put away and its button bodies have
    // left the world; the menu switches them off itself once it is out of use.
    if (GameObject* menu = rt.Find("MainMenu")) {
        if (auto* canvas = menu->GetComponent<Canvas>()) canvas->enabled = false;
    }
    GameManagerSingleton::instance->score = 0;
    GameObject* rainObject = rt.Instantiate(kGarbageRainPrefab);
    auto* rain = rainObject ? rainObject->GetComponent<GarbageRain>() : nullptr;
    if (!rain) {
        state.SkipWithError("no garbage rain");
        return;
    }
    rt.Frame(1.0f / 60.0f);
    if (rt.Find("MenuBodies")) {
        state.SkipWithError("the menu kept its bodies in the world");
        return;
    }
    // 101 pieces in ten seconds, then two more for the pile to settle.
    for (int i = 0; i < 12 * 60; ++i) rt.Frame(1.0f / 60.0f);

    // How still the pile is over a second two and four seconds after the last piece: a piece awake
    // is solved every step, and a turning one is a sprite drawn anew every frame.
    const PileStillness afterTwo = MeasureStillness(rt, *rain);
    for (int i = 0; i < 60; ++i) rt.Frame(1.0f / 60.0f);
    const PileStillness afterFour = MeasureStillness(rt, *rain);

    for (auto _ : state) {
        rt.Frame(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["pieces"] = static_cast<double>(rain->garbageRainHolder.size());
    int sleeping = 0;
    for (const auto& handle : rain->garbageRainHolder) {
        if (GarbageItem* piece = handle.get(); piece && piece->rigidBody && piece->rigidBody->IsSleeping()) ++sleeping;
    }
    state.counters["asleep"] = sleeping;
    state.counters["awake_12_13s"] = afterTwo.awakePieces;
    state.counters["deg_frame_12_13s"] = afterTwo.degreesPerPieceAndFrame;
    state.counters["awake_14_15s"] = afterFour.awakePieces;
    state.counters["deg_frame_14_15s"] = afterFour.degreesPerPieceAndFrame;
    Log::SetMinimumLevel(LogLevel::Info);
}

} // namespace

BENCHMARK(GarbageRainFrameWith101Pieces)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
