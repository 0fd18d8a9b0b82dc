/*
 * Boots the game headless through a fixture, then builds one small screen by hand with a camera,
 * recorded services, the manager, the thrower and two trigger strips. The remaining methods act on
 * that running field: they put the manager into play, place pieces and bins directly, and feed
 * touches frame by frame. All of them go through the runtime owned by game_, and the manager is
 * reached through its singleton, so the constructor must have loaded the screen first.
 */
#include "tests/core/gameplay_field.h"

#include "core/const_vars.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_prefabs.h"
#include "garbage/garbage_types.h"
#include "platform/storage/preference_store.h"
#include "thrower/dino_controller.h"
#include "thrower/dino_prefab.h"

#include <stdexcept>

namespace gameplaytest {

namespace {

constexpr const char* kScreen = "GameplayTest";

void Trigger(engine::Runtime& rt, const char* name, const char* tag, float y, engine::Vector2 size) {
    auto& object = rt.CreateObject(name);
    object.tag = tag;
    object.transform.localPosition = {0.0f, y, 0.0f};
    auto* box = object.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
}

} // namespace

GameplayField::GameplayField(Options options) {
    testsupport::GameFixture::Setup setup;
    setup.width = options.width;
    setup.height = options.height;
    setup.seed = options.seed;
    setup.firstRun = options.tutorialPending;
    setup.beforeBoot = options.beforeBoot;
    game_ = std::make_unique<testsupport::GameFixture>(setup);

    // The callback keeps this and runs when the screen is built; that is where services_ gets its
    // value.
    rt().RegisterScreen(kScreen, 91, [this](engine::Runtime& r) {
        auto& cameraObject = r.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<engine::Camera>()->orthographicSize = 6.4f;
        auto& background = r.CreateObject("Background");
        background.tag = "MainScreen";
        services_ = background.AddComponent<RecordingServices>();
        // The boot may already have left a manager, and a second one would compete for the
        // singleton.
        if (!GameManagerSingleton::instance) r.Instantiate(kGameManagerPrefab);
        r.Instantiate(kDinoPrefab, {0.0f, kDinoNormalY, 0.0f});
        Trigger(r, "FloorCollider", "floorCollider", kFloorY, {12.0f, 0.4f});
        Trigger(r, "BoxCollider", "boxCollider", kLineY, {12.0f, 0.2f});
    });
    // Failing here stops a test before services() could dereference a null pointer.
    if (!rt().LoadScreenNow(kScreen)) throw std::runtime_error("gameplay test screen did not load");
}

GameplayField::~GameplayField() = default;

GameManagerSingleton& GameplayField::manager() { return *GameManagerSingleton::instance; }

DinoController& GameplayField::dino() { return *rt().Find(kDinoPrefab)->GetComponent<DinoController>(); }

void GameplayField::StartGame(int level) {
    RunWithoutThrowing(level);
    dino().startThrowingGarbage(true);
}

void GameplayField::RunWithoutThrowing(int level) {
    GameManagerSingleton& gm = manager();
    // The flags are written after the reset, so the game counts as running whatever the reset
    // leaves in them.
    gm.ResetGameStateProperties(false);
    gm.SetDifficultyConfig(level);
    gm.gameOver = false;
    gm.isGameplay = true;
}

GarbageItem& GameplayField::Piece(int colour, float column, float y) {
    // The colour indexes the template table unchecked, so it must be a valid index.
    engine::GameObject* object = rt().Instantiate(kGarbageTemplates[colour], {column, y, 0.0f});
    auto* piece = object->GetComponent<GarbageItem>();
    piece->isArcFinished = true;
    piece->column = column;
    manager().garbageItemsHolder.emplace_back(piece);
    manager().swipeGarbageItems.emplace_back(piece);
    return *piece;
}

engine::GameObject& GameplayField::BinStandIn(int colour, engine::Vector3 at) {
    auto& bin = rt().CreateObject("BinStandIn");
    bin.tag = GarbageTags::ForIndex(colour);
    bin.transform.localPosition = at;
    auto* box = bin.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1.0f, 1.0f};
    // Wakes the new bin now, so the caller can use it without spending a frame.
    rt().WakePending();
    return bin;
}

engine::Vector2 GameplayField::FieldPoint() const {
    return {static_cast<float>(game_->width()) * 0.5f, static_cast<float>(game_->height()) * 0.5f};
}

void GameplayField::Release(engine::Vector2 from, float dx) {
    game_->TouchDown(from);
    // The step between down and up gives each its own frame; without it the game would meet both
    // at once.
    game_->Step();
    game_->TouchUp({from.x + dx, from.y});
    game_->Step();
}

void GameplayField::SettleMoves() {
    game_->RunUntil(
        [this] {
            for (const auto& handle : manager().garbageItemsHolder) {
                // A handle whose piece is gone yields null and is passed over, so a destroyed
                // piece cannot hold up the wait.
                if (const GarbageItem* piece = handle.get(); piece && piece->moveGarbage) return false;
            }
            return true;
        },
        120);
}

} // namespace gameplaytest
