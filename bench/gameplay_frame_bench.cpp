// One headless frame of play: the game's own per-frame work with a dozen pieces falling, the
// player swiping and tapping every few frames, on top of the runtime's frame.
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "garbage/garbage_item.h"
#include "thrower/dino_prefab.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kPieces = 12;

/// Keeps a dozen landed pieces in play, spread over the three columns and the height of the field:
/// whatever leaves (a bin, the floor, the bottom edge) is replaced at the top.
class KeepPiecesFalling final : public Component {
public:
    void Update() override {
        GameManagerSingleton* gm = GameManagerSingleton::instance;
        if (!gm) return;
        gm->gameOver = false;
        while (static_cast<int>(gm->garbageItemsHolder.size()) < kPieces) {
            const float y = 1.5f - 0.55f * static_cast<float>(gm->garbageItemsHolder.size());
            gm->createGarbageAtPosition({0.0f, y, 0.0f}, nullptr);
            if (GarbageItem* piece = gm->garbageItemsHolder.back().get()) piece->isArcFinished = true;
        }
    }
};

void BuildField(Runtime& rt) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>()->orthographicSize = 6.4f;
    if (!GameManagerSingleton::instance) rt.Instantiate(kGameManagerPrefab);
    rt.Instantiate(kDinoPrefab, {0.0f, kDinoNormalY, 0.0f});
    auto& floor = rt.CreateObject("FloorCollider");
    floor.tag = "floorCollider";
    floor.transform.localPosition = {0.0f, -5.3f, 0.0f};
    auto* box = floor.AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {12.0f, 0.4f};
    for (float x : {-2.0f, 2.0f}) {
        auto& bin = rt.CreateObject("Bin");
        bin.tag = x < 0.0f ? "GarbageType1" : "GarbageType2";
        bin.transform.localPosition = {x, -4.7f, 0.0f};
        auto* mouth = bin.AddComponent<BoxCollider2D>();
        mouth->isTrigger = true;
        mouth->size = {1.2f, 1.4f};
    }
    rt.CreateObject("Keeper").AddComponent<KeepPiecesFalling>();
}

void GameplayFrameWith12Pieces(benchmark::State& state) {
    std::string error;
    auto game = HeadlessGame::Boot(1080, 1920, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runtime& rt = game->runtime();
    app::GameSession* session = &game->session();
    rt.RegisterScreen("BenchField", 99, BuildField);
    session->Boot();
    rt.LoadScreenNow("BenchField");

    GameManagerSingleton& gm = *GameManagerSingleton::instance;
    gm.ResetGameStateProperties(false);
    gm.SetDifficultyConfig(2);
    gm.isGameplay = true;
    for (int i = 0; i < 30; ++i) rt.Frame(1.0f / 60.0f); // wake, start and fill the field first

    // A swipe or a tap every few frames, alternating directions, as a busy player does.
    const Vector2 centre{540.0f, 1000.0f};
    long frame = 0;
    for (auto _ : state) {
        const long step = frame % 12;
        if (step == 0 || step == 6) rt.input().QueueTouch(Input::RawKind::Down, 0, centre);
        if (step == 1) rt.input().QueueTouch(Input::RawKind::Up, 0, {centre.x + ((frame / 12) % 2 ? 220.0f : -220.0f), centre.y});
        if (step == 7) rt.input().QueueTouch(Input::RawKind::Up, 0, centre);
        rt.Frame(1.0f / 60.0f);
        ++frame;
        benchmark::ClobberMemory();
    }
    state.counters["pieces"] = static_cast<double>(gm.garbageItemsHolder.size());
    Log::SetMinimumLevel(LogLevel::Info);
}

} // namespace

BENCHMARK(GameplayFrameWith12Pieces)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
