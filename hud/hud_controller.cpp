/*
 * Drives the display during play from two sides. Other code pushes in scores, splashes and popups,
 * which are written to the objects wired up by the HUD builder. Update pulls in the rest: it runs
 * the challenge timer down and compares the game manager's counters with the three objectives of
 * the current level. An objective that is met is marked in the level and in the stored
 * preferences, and once the level is complete a latch lets the game be ended a single time. The
 * timer has to be started before objective checking is switched on, because a timer at zero counts
 * as done.
 */
#include "hud/hud_controller.h"

#include "core/const_vars.h"
#include "core/main_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "hud/eco_text_script.h"
#include "progression/objective_model.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "core/game_manager_singleton.h"
#include "core/play_field_controller.h"
#include "hud/pause_controller.h"
#include "hud/prize_unlocker.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Canvas y grows upwards, so moving down subtracts. An empty handle or an object without a rect is
// left alone.
void MoveDown(const engine::ObjectHandle& object, float units) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y -= units;
}

// onChild says where to look first. A label not found on the object itself is looked for among its
// children, and without one the text is dropped.
void SetLabel(engine::GameObject& object, const std::string& text, bool onChild) {
    auto* label = onChild ? object.GetComponentInChildren<engine::UIText>(true) : object.GetComponent<engine::UIText>();
    if (!label) label = object.GetComponentInChildren<engine::UIText>(true);
    if (label) label->text = text;
}

} // namespace

// Looks the main screen up on first use and keeps the handle; while the handle is empty, each call
// tries again. The play field and pause roles are components of that same object, and a missing
// one gives null.
template <class Role>
Role* HudController::MainScreen() {
    if (!mainScreen) mainScreen = MainScreenObject(runtime());
    return mainScreen ? mainScreen->GetComponent<Role>() : nullptr;
}

void HudController::Awake() {
    manager = GameManagerSingleton::instance;
    HideComboText();

    if (ConstVars::scaleRatio() != 1.0f) {
        MoveDown(score, kLongScreenDrop);
        MoveDown(pause, kLongScreenDrop);
        if (auto* badge = bestScore.get()) MoveDown(&badge->gameObject(), kLongScreenDrop);
    }

    EnableScoreShine(false);
    // Only the drawing components are turned off here; the badge objects stay active, so showing
    // the badge means enabling both the picture and the text.
    if (auto* badge = bestScore.get()) badge->enabled = false;
    if (auto* text = bestScoreText.get()) text->enabled = false;
}

// Fractions are dropped: 83.7 gives 1 minute and 23.7 seconds, shown as "01:23". The last second
// before zero therefore already reads "00:00". Minutes aren't capped, so 6000 seconds reads
// "100:00".
std::string HudController::FormatTimer(float seconds) {
    const float shown = seconds > 0.0f ? seconds : 0.0f;
    const int minutes = static_cast<int>(std::floor(shown / 60.0f));
    const int wholeSeconds = static_cast<int>(std::floor(shown - static_cast<float>(minutes) * 60.0f));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, wholeSeconds);
    return buffer;
}

void HudController::WriteTimer() {
    if (!timerBadge) return;
    if (auto* text = timerBadge->GetComponentInChildren<engine::UIText>(true)) text->text = FormatTimer(challengeTimer);
}

void HudController::Update() {
    // The timer moves before the objective check, so a timer that runs out is noticed in the same
    // frame.
    if (startChallengeTimer) {
        challengeTimer -= time().deltaTime;
        WriteTimer();
    }

    // CheckObjectives comes before the other tests, so objectives are still marked and stored in a
    // level already claimed or after the game was ended. It returns false itself when there is no
    // level.
    if (StartObjectiveCheck && CheckObjectives() && objective && !objective->isClaimed && !triggerGameOver) {
        // Set before the calls below, so that later frames don't end the game or unlock the prize
        // again.
        triggerGameOver = true;
        if (auto* screen = MainScreen<PlayFieldController>()) screen->TriggerGameOver(true);
        // A prizeId of -1 means the level has no prize.
        if (objective->prizeId != -1) {
            if (auto* achievements = runtime().FindComponent<PrizeUnlocker>()) achievements->UnlockPrizeWithID(objective->prizeId);
        }
    }

    // The first counter decides for all three: while it is missing or inactive, the other two
    // aren't updated either.
    if (auto* text = combo2.get(); text && text->gameObject().activeInHierarchy()) {
        if (auto* gm = manager.get()) {
            text->text = "Combo2: " + std::to_string(gm->totalTwoCombo);
            if (auto* three = combo3.get()) three->text = "Combo3: " + std::to_string(gm->totalThreeCombo);
            if (auto* four = combo4.get()) four->text = "Combo4: " + std::to_string(gm->totalFourCombo);
        }
    }
}

void HudController::SetScore(int value) {
    if (!score) return;
    if (auto* text = score->GetComponentInChildren<engine::UIText>(true)) text->text = std::to_string(value);
}

void HudController::ShowComboText() {
    if (!ecoText) return;
    // The splash switches its own object off when it ends, so the object has to be active again
    // before its animation can play.
    ecoText->SetActive(true);
    if (auto* splash = ecoText->GetComponent<EcoTextScript>()) splash->ShowComboText();
}

void HudController::HideComboText() {
    if (!ecoText) return;
    if (auto* splash = ecoText->GetComponent<EcoTextScript>()) {
        splash->HideComboText();
    } else {
        ecoText->SetActive(false);
    }
}

// Makes the popup a child of the HUD. Returns null for an empty template name or a failed
// instantiation, and the callers then skip placing it.
engine::GameObject* HudController::CreatePopup(const std::string& templateName, const std::string& text, bool textOnChild) {
    if (templateName.empty()) return nullptr;
    engine::GameObject* popup = runtime().Instantiate(templateName, {0.0f, 0.0f, 1.0f}, &transform());
    if (!popup) return nullptr;
    SetLabel(*popup, text, textOnChild);
    return popup;
}

// Turns a world point into canvas units from the centre. A factor of 0.5 puts the popup on the
// point itself; more shifts it left or down, less shifts it right or up. With viewport x 0.5, a
// canvas 1000 wide and xFactor 0.6, x becomes 500 - 600 = -100. Without a camera, canvas or rect
// the popup stays where its template put it.
void HudController::PlacePopup(engine::GameObject& popup, engine::Vector3 location, float xFactor, float yFactor) {
    const engine::Camera* camera = engine::Camera::main(runtime());
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    auto* rect = popup.GetComponent<engine::RectTransform>();
    if (!camera || !canvas || !rect) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(location);
    const engine::Vector2 size = canvas->size();
    // Measured from the canvas centre, so a popup anchored there keeps its place on any screen.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->anchoredPosition = {viewport.x * size.x - xFactor * size.x, viewport.y * size.y - yFactor * size.y};
}

engine::GameObject* HudController::ShowComboBonus(engine::Vector3 location, int points) {
    engine::GameObject* popup = CreatePopup(comboBonus, "+" + std::to_string(points), false);
    // A tenth of the width left of the point and a twentieth of the height above it.
    if (popup) PlacePopup(*popup, location, 0.6f, 0.45f);
    return popup;
}

engine::GameObject* HudController::ShowComboMultiplier(engine::Vector3 location) {
    engine::GameObject* popup = CreatePopup(comboBonus, "X2", false);
    if (popup) PlacePopup(*popup, location, 0.6f, 0.45f);
    return popup;
}

engine::GameObject* HudController::ShowCoinBonus(engine::Vector3 location, int bonus, float xOffset) {
    engine::GameObject* popup = CreatePopup(coinBonus, "+" + std::to_string(bonus), true);
    // The 0.35 lifts the coins by 0.15 of the height, higher than the points popup, so the two are
    // less likely to overlap.
    if (popup) PlacePopup(*popup, location, xOffset, 0.35f);
    return popup;
}

void HudController::AnimateScoreShine() {
    // Awake left the shine's object inactive, so it is switched on before its animator gets the
    // trigger.
    EnableScoreShine(true);
    if (auto* shine = scrollShine.get()) {
        if (auto* animator = shine->gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(kShineTrigger);
    }
}

void HudController::EnableScoreShine(bool enable) {
    if (auto* shine = scrollShine.get()) {
        shine->enabled = enable;
        shine->gameObject().SetActive(enable);
    }
}

void HudController::onPauseButtonPressed() {
    UsageEvents::Record("gameplayPauseButtonPressed");
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    if (auto* screen = MainScreen<PauseController>()) screen->pauseGamePlay(isObjectiveMode);
}

// Turns the stored kind number into the counter it stands for. The range tests and array lookups
// rely on the order of ObjectiveTypes, so a new kind inserted in the middle shifts the ones after
// it and the arrays must follow. Without a game manager nothing counts as done.
bool HudController::IsObjectiveDone(int kind, int target) const {
    using T = ObjectiveTypes;
    const GameManagerSingleton* gm = manager.get();
    if (!gm) return false;
    auto code = [](T type) { return static_cast<int>(type); };
    auto atLeast = [target](int count) { return count >= target; };
    if (kind == code(T::score)) return gm->CheckScoreObjective(target);
    if (kind >= code(T::organic) && kind <= code(T::metal)) {
        const int counters[] = {gm->organicCounter, gm->paperCounter,   gm->cardboardCounter,
                                gm->glassCounter,   gm->plasticCounter, gm->metalCounter};
        // Glass is kind 4, and 4 - 1 = 3 picks glassCounter.
        return atLeast(counters[kind - code(T::organic)]);
    }
    if (kind >= code(T::combo2) && kind <= code(T::combo5)) {
        const int totals[] = {gm->totalTwoCombo, gm->totalThreeCombo, gm->totalFourCombo, gm->totalFiveCombo};
        return atLeast(totals[kind - code(T::combo2)]);
    }
    if (kind >= code(T::greenTwoCombo) && kind <= code(T::blueFourCombo)) {
        // Four colours per combo size, sizes 2, 3 and 4 in turn.
        const int size = (kind - code(T::greenTwoCombo)) / 4;
        // yellowThreeCombo is 17 and greenTwoCombo 11: the difference 6 gives size 6 / 4 = 1 and
        // colour 6 % 4 = 2, so yellowCombos[1] is compared.
        const int colour = (kind - code(T::greenTwoCombo)) % 4;
        const std::array<int, 3>* byColour[] = {&gm->greenCombos, &gm->redCombos, &gm->yellowCombos, &gm->blueCombos};
        return atLeast((*byColour[colour])[static_cast<std::size_t>(size)]);
    }
    if (kind >= code(T::fruit) && kind <= code(T::tincan)) {
        const int counters[] = {gm->fruitCounter,       gm->eggCounter,         gm->pizzaCounter,    gm->newspaperCounter,
                                gm->paperballCounter,   gm->boxCounter,         gm->glassBottleCounter,
                                gm->glassPotCounter,    gm->plasticBottleCounter, gm->sodaCanCounter, gm->tinCanCounter};
        return atLeast(counters[kind - code(T::fruit)]);
    }
    // The timer and the powers ignore the target. An unknown kind is never done, so its slot stays
    // open.
    switch (static_cast<T>(kind)) {
    case T::timer: return challengeTimer <= 0.0f;
    case T::yellowWaste: return atLeast(gm->yellowCounter);
    case T::bomb: return gm->bombPower;
    case T::chain: return gm->chainPower;
    case T::heart: return gm->shieldPower;
    case T::multiplier: return gm->multplierPower;
    case T::slowmo: return gm->slowmoPower;
    default: return false;
    }
}

bool HudController::CheckObjectives() {
    if (!objective) return false;
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A slot that is done isn't tested again, so its preference is written once per
        // completion.
        if (objective->completed[index] != 0) continue;
        const int kind = objective->objectives[index];
        if (!IsObjectiveDone(kind, objective->counters[index])) continue;
        if (kind == static_cast<int>(ObjectiveTypes::timer)) {
            // Stops the countdown and pins the badge to zero, since Update no longer writes the
            // text after this.
            startChallengeTimer = false;
            if (timerBadge) {
                if (auto* text = timerBadge->GetComponentInChildren<engine::UIText>(true)) text->text = "00:00";
            }
        }
        SetObjectiveCompletion(i);
    }
    return objective->isComplete;
}

// Indices outside 0 to 2 are ignored. The level is marked first, then 1 is stored under the slot's
// own tag.
void HudController::SetObjectiveCompletion(int index) {
    if (!objective || index < 0 || index > 2) return;
    objective->SetObjectiveCompleted(index);
    StoredPreferences::Store().SetInt(objective->tags[static_cast<std::size_t>(index)], 1);
}

void HudController::StartTimerChallenge(float seconds) {
    challengeTimer = seconds;
    startChallengeTimer = true;
    if (timerBadge) timerBadge->SetActive(true);
    WriteTimer();
}

// Keeps the remaining time and the badge as they are. Since the time isn't set to zero, stopping
// early doesn't make the timer objective count as done.
void HudController::StopTimerChallenge() {
    if (objective && objective->objective1Tag == static_cast<int>(ObjectiveTypes::timer)) startChallengeTimer = false;
}
