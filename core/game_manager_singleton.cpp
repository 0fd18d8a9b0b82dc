/*
 * Runs the state of a game: score, speeds, timed power-ups, waste counters and the lists of pieces
 * in play. Awake() sets up the single instance, ResetGameStateProperties() clears the values of a
 * round, and Update() advances the ramps and timers while isGameplay is set. Several handle lists
 * share the pieces, so a piece that goes has to leave all of them. Objectives arrive from a
 * content file through a routine, separately from the rest of the setup.
 */
#include "core/game_manager_singleton.h"

#include "core/const_vars.h"
#include "core/main_screen_component.h"
#include "progression/objectives_reader.h"
#include "core/play_field_controller.h"
#include "catalogue/content_document.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/single_instance.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "garbage/waste_codes.h"
#include "hud/hud_controller.h"
#include "platform/storage/preference_store.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"

#include <algorithm>

GameManagerSingleton* GameManagerSingleton::instance = nullptr;

namespace {

int StoredInt(const char* key) { return StoredPreferences::Store().GetInt(key); }

// Erases every entry for the piece. Callers pass a non-null pointer; a null one would match each
// handle that no longer resolves and remove those instead.
void DropFrom(GameManagerSingleton::GarbageList& list, const GarbageItem* piece) {
    std::erase_if(list, [piece](const engine::ComponentHandle<GarbageItem>& h) { return h.get() == piece; });
}

} // namespace

void GameManagerSingleton::Awake() {
    // A manager that fails to claim the instance skips the whole setup.
    if (!engine::ClaimSingleInstance(instance, *this)) return;

    garbageItemsHolder.clear();
    swipeGarbageItems.clear();
    comboItems.clear();
    availablePowerUps.clear();

    InitGameProperties();
    totalCombo = 0;

    // The callback runs only after the file has been read and parsed, so the setup below can't
    // count on the objectives.
    readObjectivesFile(kObjectivesFile, [this](bool) {
        for (ObjectiveModel& objective : objectives) objective.SetArrayControllers();
    });

    tutoState = 0;
    tutoButtonPressed = false;
    tutoStateTwoCombo = false;
    tutoStateComboCounter = 0;
    arcSpeedDecrement = kArcSpeedDecrementStart;

    // Repeats the read made by InitGameProperties(), which keeps a stored 0; here 0 becomes 1, so
    // a fresh install starts in basic.
    const int stored = StoredInt(ConstVars::kLevelPlayed);
    level = stored == 0 ? 1 : stored;
    if (PlayerState::IsTutorialPending()) isTuto = true;
}

void GameManagerSingleton::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void GameManagerSingleton::Update() {
    if (!isGameplay) return;
    const float dt = time().deltaTime;

    if (level == 4) {
        UpdateGameSpeedApprentice();
    } else {
        UpdateGameSpeed();
    }

    if (!gameOver && !isTuto) {
        powerupSpawnDuration -= dt;
        // Once the countdown is below the opening mark, each frame draws a number and only 50
        // creates a power-up, which also restarts the countdown. If no draw hits before zero, the
        // countdown restarts without one.
        if (powerupSpawnDuration < kPowerUpWindowOpens) {
            if (random().Range(0, 100) == 50) {
                powerupSpawnDuration = powerupTimer;
                CreatePowerUp();
            }
        }
        if (powerupSpawnDuration <= 0.0f) powerupSpawnDuration = powerupTimer;
    }

    if (isSlowmoActive) {
        slowMoDuration -= dt;
        if (slowMoDuration < 0.0f) {
            // The flag and the duration are put back before restartSlowmoProperties() runs, so
            // that call already sees slow motion as over.
            isSlowmoActive = false;
            slowMoDuration = slowMoTimer;
            restartSlowmoProperties(true);
        }
    }

    if (isRecycleChainActive) {
        recycleTimer -= dt;
        if (recycleTimer <= 0.0f) {
            isRecycleChainActive = false;
            recycleTimer = recycleTimerValue;
            if (auto* controller = MainScreenComponent<PlayFieldController>(runtime())) controller->ShowNormalBackground();
        }
    }
}

void GameManagerSingleton::InitGameProperties() {
    // Without an object named "HUD" the handle keeps its earlier value.
    if (auto* hudObject = runtime().Find("HUD")) hud = hudObject->GetComponent<HudController>();
    garbageItemsHolder.clear();
    level = StoredInt(ConstVars::kLevelPlayed);
    gameOver = false;
}

// True starts a round and false leaves gameplay off. Either way the values of the round are
// cleared, but gameSpeed and arcSpeed are not assigned here, since SetDifficultyConfig() gives
// their start values, and an active recycle chain is left running.
void GameManagerSingleton::ResetGameStateProperties(bool isObjectives) {
    isGameplay = isObjectives;
    score = 0;
    scoreMultiplier = 1;
    arcSpeedDecrement = kArcSpeedDecrementStart;
    gameSpeedIncrement = kGameSpeedIncrementStart;
    powerupSpawnDuration = powerupTimer;
    slowMoDuration = slowMoTimer;

    IsCombo = false;
    totalCombo = 0;
    isBombActive = false;
    StopRoutine(bombRoutine_);
    bombRoutine_ = 0;
    isGameAfterTuto = false;

    if (isSlowmoActive) {
        isSlowmoActive = false;
        restartSlowmoProperties(false);
    }

    tutoState = 0;
    tutoButtonPressed = false;
    tutoStateTwoCombo = false;
    tutoStateComboCounter = 0;

    yellowCounter = 0;
    totalTwoCombo = totalThreeCombo = totalFourCombo = totalFiveCombo = 0;
    greenCombos = {};
    redCombos = {};
    yellowCombos = {};
    blueCombos = {};
    organicCounter = paperCounter = cardboardCounter = glassCounter = plasticCounter = metalCounter = 0;
    fruitCounter = eggCounter = pizzaCounter = newspaperCounter = paperballCounter = boxCounter = 0;
    glassBottleCounter = glassPotCounter = plasticBottleCounter = sodaCanCounter = tinCanCounter = 0;
    bombPower = chainPower = shieldPower = multplierPower = slowmoPower = false;

    RemoveGarbageFromList();
    swipeGarbageItems.clear();
    comboItems.clear();

    // Returns before availablePowerUps is emptied, so that list survives the start of a round.
    if (isObjectives) {
        if (auto* display = hud.get()) display->SetScore(score);
        return;
    }
    availablePowerUps.clear();
}

void GameManagerSingleton::RemoveGarbageFromList() {
    for (const auto& handle : garbageItemsHolder) {
        GarbageItem* piece = handle.get();
        if (!piece) continue;
        // Hidden first, because an object can still be reachable for a time after Destroy(), as
        // the destroyRequested() test in RemoveComboItems() shows.
        piece->gameObject().SetActive(false);
        piece->removeBubblesFromGarbage();
        piece->gameObject().Destroy();
    }
    garbageItemsHolder.clear();
    if (auto* pickup = powerUpHolder.get()) pickup->Destroy();
}

void GameManagerSingleton::RemoveComboItems() {
    totalCombo = 0;
    scoreMultiplier = 1;
    // The lowest piece, first in the list, is the one the shield has just taken care of.
    for (std::size_t i = 1; i < comboItems.size(); ++i) {
        GarbageItem* piece = comboItems[i].get();
        if (!piece) {
            engine::Log::Info("combo garbae null: entry " + std::to_string(i) + " was already removed");
            continue;
        }
        // With {A, B, B} the second B may still resolve after the first was destroyed; skipping it
        // keeps the removal from running twice.
        if (piece->gameObject().destroyRequested()) continue; // listed twice
        DropFrom(swipeGarbageItems, piece);
        DropFrom(garbageItemsHolder, piece);
        piece->gameObject().SetActive(false);
        piece->removeBubblesFromGarbage();
        piece->gameObject().Destroy();
    }
    comboItems.clear();
}

bool GameManagerSingleton::CheckScoreObjective(int scoreChallenge) const { return score >= scoreChallenge; }

void GameManagerSingleton::GarbageCategoryCounter(int wasteCategory, const std::string& type) {
    switch (wasteCategory) {
    case WasteCategory::organic: ++organicCounter; break;
    case WasteCategory::paper: ++paperCounter; break;
    case WasteCategory::cardboard: ++cardboardCounter; break;
    case WasteCategory::glass: ++glassCounter; break;
    case WasteCategory::plastic: ++plasticCounter; break;
    case WasteCategory::metal: ++metalCounter; break;
    default: break;
    }
    // Counted in addition to the category, so a yellow piece with an unknown category still adds
    // here.
    if (type == GarbageTags::kYellow) ++yellowCounter;
}

void GameManagerSingleton::GarbageNameCounter(int wasteName) {
    switch (wasteName) {
    case WasteName::fruit: ++fruitCounter; break;
    case WasteName::egg: ++eggCounter; break;
    case WasteName::pizza: ++pizzaCounter; break;
    case WasteName::newspaper: ++newspaperCounter; break;
    case WasteName::paperball: ++paperballCounter; break;
    case WasteName::box: ++boxCounter; break;
    case WasteName::glassbottle: ++glassBottleCounter; break;
    case WasteName::glasspot: ++glassPotCounter; break;
    case WasteName::plasticbottle: ++plasticBottleCounter; break;
    case WasteName::sodacan: ++sodaCanCounter; break;
    case WasteName::tincan: ++tinCanCounter; break;
    default: break;
    }
}

void GameManagerSingleton::readObjectivesFile(const std::string& fileName, std::function<void(bool)> callback) {
    StartRoutine(ContentDocument::Fetch(fileName, [this, fileName, callback = std::move(callback)](std::optional<std::string> text) {
        // When the text is missing or can't be parsed, the old objectives stay and the callback
        // isn't called; it never receives false.
        if (!text) return;
        auto levels = ObjectivesReader::Parse(*text, fileName);
        if (!levels) return;
        objectives = std::move(*levels);
        if (callback) callback(true);
    }));
}

// Both lists must lose the piece again when it goes, as RemoveComboItems() does with DropFrom().
void GameManagerSingleton::AddToLists(GarbageItem& piece) {
    garbageItemsHolder.emplace_back(&piece);
    swipeGarbageItems.emplace_back(&piece);
}
