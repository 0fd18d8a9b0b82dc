/*
 * Drives a booted main screen for the power-up tests. The constructor turns the owned store
 * numbers into preference flags ahead of the boot, and the other methods act on the live game
 * through its manager, its objects and touches. ClearField goes before Lay where a test wants a
 * still field, since it sets the falling speed to 0 and empties the lists Lay appends to.
 * UsePowerUp chains the rest: drop, wait until the pickup is in view, turn its world position into
 * pixels, tap.
 */
#include "tests/powerups/power_up_game.h"

#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "garbage/garbage_item.h"
#include "platform/storage/preference_store.h"
#include "powerups/power_up.h"
#include "thrower/dino_controller.h"

#include <stdexcept>
#include <string>

namespace poweruptest {

namespace {

flowtest::MainScreenGame::Options MainOptions(const PowerUpGame::Options& options) {
    flowtest::MainScreenGame::Options main;
    main.width = options.width;
    main.height = options.height;
    main.seed = options.seed;
    // The vector and the hook are captured by value, so the lambda does not depend on the caller's
    // options living on. The owned flags go in first, so a test's own hook can still overwrite
    // them.
    main.beforeBoot = [owned = options.owned, more = options.beforeBoot](platform::PreferenceStore& prefs) {
        for (int number : owned) prefs.SetInt(ConstVars::NumberedKey(ConstVars::kPowerupKey, number), 1);
        if (more) more(prefs);
    };
    return main;
}

} // namespace

PowerUpGame::PowerUpGame(Options options) : main_(MainOptions(options)) {}

void PowerUpGame::ClearField() {
    if (engine::GameObject* thrower = rt().Find("Dino")) thrower->GetComponent<DinoController>()->canThrowGarbage = false;
    GameManagerSingleton& gm = manager();
    gm.RemoveGarbageFromList();
    gm.swipeGarbageItems.clear();
    gm.comboItems.clear();
    gm.gameSpeed = 0.0f;
    gm.gameSpeedIncrement = 0.0f;
    game().Step();
}

GarbageItem& PowerUpGame::Lay(int colour, float column, float y) {
    GameManagerSingleton& gm = manager();
    engine::GameObject* object = rt().Instantiate(gm.garbageTemplates.at(static_cast<std::size_t>(colour)), {column, y, 0.0f});
    auto* piece = object->GetComponent<GarbageItem>();
    piece->SetPicture(gm.GetRandomGarbagePicture(colour));
    piece->createGarbageBubble();
    piece->isArcFinished = true;
    piece->column = column;
    gm.garbageItemsHolder.emplace_back(piece);
    gm.swipeGarbageItems.emplace_back(piece);
    return *piece;
}

void PowerUpGame::TapField() {
    game().Tap({static_cast<float>(game().width()) * 0.5f, static_cast<float>(game().height()) * 0.55f});
}

PowerUp* PowerUpGame::Pickup() {
    engine::GameObject* object = manager().powerUpHolder.get();
    return object ? object->GetComponent<PowerUp>() : nullptr;
}

PowerUp* PowerUpGame::DropPickup(int kind) {
    GameManagerSingleton& gm = manager();
    // The manager picks from availablePowerUps, so a list of one forces the kind. The real list is
    // put back after the step, so later drops choose from what is owned again.
    const std::vector<int> owned = gm.availablePowerUps;
    gm.availablePowerUps = {kind};
    gm.CreatePowerUp();
    game().Step();
    gm.availablePowerUps = owned;
    return Pickup();
}

engine::Vector2 PowerUpGame::ScreenPoint(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main(rt())->WorldToScreenPoint(world);
    // A finger lands on the surface; on a wide one the game's screen is a column in its middle.
    const engine::Rect area = rt().playArea();
    // The play area is placed from the top edge, while screen points count from the bottom. On a
    // surface 1920 high, an area at y 40 with height 1800 leaves 1920 - 40 - 1800 = 80 pixels
    // below it.
    const float bottom = static_cast<float>(rt().surfaceHeight()) - area.y - area.height;
    return {screen.x + area.x, screen.y + bottom};
}

void PowerUpGame::TapPickup(PowerUp& pickup) { game().Tap(ScreenPoint(pickup.transform().position())); }

void PowerUpGame::UsePowerUp(int kind) {
    PowerUp* pickup = DropPickup(kind);
    if (!pickup) throw std::runtime_error("no pickup of kind " + std::to_string(kind) + " fell");
    // Into the field first: a pickup just dropped is still above the top of the view.
    game().RunUntil([pickup] { return pickup->transform().position().y < 4.0f; }, 300);
    TapPickup(*pickup);
}

} // namespace poweruptest
