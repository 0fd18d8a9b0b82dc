/*
 * Shows one level of the game manager's list at a time, pages through the list and starts a game
 * on the level shown. InitPanel or InitPanelWithCurrentObjective has to run first, since Update
 * ignores input until one of them has. Each page turn moves position_, stores it, points obj at
 * the new level and refills the rows. The HUD is given the same pointer, so panel and game work on
 * one shared record. Ticks come either from stored progress (SetToggles) or from the attempt being
 * played (SetCompletedToggles).
 */
#include "progression/objectives_panel.h"

#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "hud/hud_controller.h"
#include "platform/storage/preference_store.h"
#include "progression/custom_toggle.h"
#include "progression/modal_popup.h"
#include "progression/objective_icon.h"
#include "progression/objective_model.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "thrower/dino_controller.h"

#include <cmath>

namespace {

std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

// An empty handle is passed over, so callers can show or hide parts that their layout was built
// without.
void Show(const engine::ObjectHandle& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

engine::Canvas* CanvasOf(const engine::ObjectHandle& object) {
    engine::GameObject* o = object.get();
    return o ? o->GetComponent<engine::Canvas>() : nullptr;
}

int StoredPosition() { return StoredPreferences::Store().GetInt(ObjectivesPanel::kObjectiveLevelKey); }

void StorePosition(int position) { StoredPreferences::Store().SetInt(ObjectivesPanel::kObjectiveLevelKey, position); }

} // namespace

// Without a localization manager the key itself stands in for the sentence. Only the first mark is
// replaced: "Collect {0} jars" with 5 gives "Collect 5 jars", and a sentence without the mark
// stays as it is.
std::string ObjectivesPanel::ObjectiveSentence(const std::string& key, int count) {
    std::string sentence = Localized(key);
    const std::string mark = kCountMark;
    if (const auto at = sentence.find(mark); at != std::string::npos) sentence.replace(at, mark.size(), std::to_string(count));
    return sentence;
}

// ---- Services --------------------------------------------------------------------------------------

void ObjectivesPanel::FindServices() {
    // The manager is taken afresh on each call, while the screen and the HUD are searched for only
    // when their handles are empty.
    manager = GameManagerSingleton::instance;
    if (!mainScreen) mainScreen = MainScreenComponent<ScreenSetup>(runtime());
    if (!HUD) HUD = runtime().FindWithTag("HUD");
}

HudController* ObjectivesPanel::Hud() {
    engine::GameObject* hud = HUD.get();
    return hud ? hud->GetComponent<HudController>() : nullptr;
}

int ObjectivesPanel::LevelCount() const {
    const GameManagerSingleton* gm = manager.get();
    return gm ? static_cast<int>(gm->objectives.size()) : 0;
}

bool ObjectivesPanel::ShowEmptyWhenNoLevels() {
    const bool empty = LevelCount() == 0;
    Show(emptyText, empty);
    Show(levelContent, !empty);
    if (empty) {
        // With obj null, the play button and the row-filling methods return early instead of using
        // a level that is not there.
        obj = nullptr;
        Show(redMark, false);
    }
    return empty;
}

// ---- Showing a level -----------------------------------------------------------------------------------

void ObjectivesPanel::InitPanel() {
    FindServices();
    initialised_ = true;
    startPos.reset();
    if (ShowEmptyWhenNoLevels()) return;
    int stored = StoredPosition();
    // The stored position may not fit the current list, for instance 7 when there are 5 levels. It
    // then falls back to the first level, and the correction is stored too.
    if (stored < 0 || stored >= LevelCount()) {
        stored = 0;
        StorePosition(0);
    }
    position_ = stored;
    // The order matters: SetObjetivesText sets obj and the HUD's objective, which SetToggles and
    // ShowLeftArrow then read.
    SetObjetivesText(position_);
    SetToggles();
    ShowLeftArrow();
}

void ObjectivesPanel::SetObjetivesText(int index) {
    GameManagerSingleton* gm = manager.get();
    if (!gm || index < 0 || index >= LevelCount()) return;
    obj = &gm->objectives[static_cast<std::size_t>(index)];
    // Once a game is running, the difficulty and the bins are left as they are.
    if (!gm->isGameplay) {
        ResetDifficulty();
        // The field is built under the panel, but its bins wait for the game.
        if (ScreenSetup* screen = mainScreen.get()) screen->HideDumpsters(true);
    }
    if (HudController* hud = Hud()) hud->objective = obj;
    // FillRows goes first because it stores a 1 for each absent objective. SetDoneObjectves then
    // reads those keys, and without the 1 a level with two objectives could not count as finished.
    FillRows(true);
    obj->SetDoneObjectves();
    // completion() is used because SetDoneObjectves has just cleared isComplete and, for a
    // finished level, reset the completed flags.
    Show(redMark, obj->completion());
}

void ObjectivesPanel::FillRows(bool storeAbsentObjectives) {
    if (!obj) return;
    if (engine::UIText* text = title.get()) text->text = Localized("challenge") + " #" + std::to_string(obj->level);
    const std::array<const std::string*, 3> keys{&obj->objective1, &obj->objective2, &obj->objective3};
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        CustomToggle* row = objectives[i].get();
        // Only the second and third may be left out; a level always shows its first.
        const bool absent = i > 0 && keys[i]->empty();
        // An objective the level does not have counts as done. This is written even when the row
        // is missing, so it comes before the row check.
        if (absent && storeAbsentObjectives) StoredPreferences::Store().SetInt(obj->tags[i], 1);
        if (!row) continue;
        row->gameObject().SetActive(!absent);
        if (absent) continue;
        if (engine::UIText* label = row->label.get()) label->text = ObjectiveSentence(*keys[i], obj->counters[i]);
        if (engine::UIImage* icon = row->icon.get()) {
            const std::string picture = ObjectiveIcon(obj->objectives[i]);
            icon->SetSprite(picture.empty() ? blankSprite : picture);
        }
    }
}

// Ticks the rows from stored progress, not from the attempt. A finished level therefore still
// shows three ticks here, although SetDoneObjectves has reset its flags for another try.
void ObjectivesPanel::SetToggles() {
    if (!obj) return;
    bool all = true;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const bool done = StoredPreferences::Store().GetInt(obj->tags[i]) == 1;
        all = all && done;
        if (CustomToggle* row = objectives[i].get()) row->SetIsOn(done);
    }
    if (HudController* hud = Hud(); hud && hud->objective) hud->objective->isFinished = all;
}

// Shows the level the HUD is playing, with the attempt's own progress, and writes nothing to the
// preferences. If the HUD has no objective, it falls back to the stored position through
// InitPanel.
void ObjectivesPanel::InitPanelWithCurrentObjective() {
    FindServices();
    initialised_ = true;
    HudController* hud = Hud();
    obj = hud ? hud->objective : nullptr;
    if (!obj) {
        InitPanel();
        return;
    }
    Show(emptyText, false);
    Show(levelContent, true);
    FillRows(false);
    SetCompletedToggles();
    ShowLeftArrow();
}

void ObjectivesPanel::SetCompletedToggles() {
    if (!obj) return;
    bool all = true;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const bool done = obj->completed[i] != 0;
        all = all && done;
        if (CustomToggle* row = objectives[i].get()) row->SetIsOn(done);
    }
    // Here the mark follows the attempt's flags, unlike in SetObjetivesText, where it follows
    // stored completion.
    Show(redMark, all);
}

// Hidden at the start of the list and also on the level numbered 1, wherever that level stands in
// the list.
void ObjectivesPanel::ShowLeftArrow() { Show(leftArrow, position_ != 0 && !(obj && obj->level == 1)); }

// ---- Paging --------------------------------------------------------------------------------------------------

void ObjectivesPanel::PlayPage(const char* state) {
    engine::GameObject* page = pageAnimation.get();
    if (!page) return;
    // The sheet is inactive between turns, so it is activated before its animator is told to play.
    page->SetActive(true);
    if (auto* animator = page->GetComponent<engine::Animator>()) animator->Play(state);
}

void ObjectivesPanel::RightButtonPressed() {
    if (LevelCount() == 0) return;
    if (SoundManager::instance) SoundManager::instance->PlayScrollSound();
    PlayPage(kPageState);
    // The position has to move before SetObjetivesText and ShowLeftArrow, which both work from the
    // new value.
    ChangeLevelOnLevelUp();
    SetObjetivesText(position_);
    ShowLeftArrow();
    SetToggles();
}

void ObjectivesPanel::LeftButtonPressed() {
    // Paging left stops at the first level, whereas paging right wraps round from the last level
    // to the first.
    if (LevelCount() == 0 || position_ == 0) return;
    if (SoundManager::instance) SoundManager::instance->PlayScrollSound();
    PlayPage(kPageReverseState);
    ChangeLevelOnLevelDown();
    SetObjetivesText(position_);
    ShowLeftArrow();
    SetToggles();
}

void ObjectivesPanel::ChangeLevelOnLevelUp() {
    const int count = LevelCount();
    if (count == 0) return;
    // With five levels, position 3 goes to 4 and position 4 goes back to 0.
    position_ = position_ + 1 >= count ? 0 : position_ + 1;
    StorePosition(position_);
}

void ObjectivesPanel::ChangeLevelOnLevelDown() {
    const int count = LevelCount();
    if (count == 0) return;
    position_ = position_ - 1 < 0 ? count - 1 : position_ - 1;
    StorePosition(position_);
}

void ObjectivesPanel::Update() {
    const GameManagerSingleton* gm = manager.get();
    const ScreenSetup* screen = mainScreen.get();
    if (!initialised_ || (screen && screen->isPaused) || (gm && gm->gameOver)) return;
    Swipe();
    // On the menu the back key leaves the challenges, unless a popup over the panel takes it.
    if (input().backPressed() && !runtime().FindWithTag(ModalPopup::kPopupTag) && !(gm && gm->isGameplay)) {
        BackButtonPressed();
    }
}

void ObjectivesPanel::Swipe() {
    for (const engine::Touch& touch : input().touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            startPos = touch.position;
        } else if ((touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) && startPos) {
            // The distance is signed: a finger going from x 200 to 120 gives -80 and turns to the
            // next level, and the opposite movement turns back. A travel of exactly 50 pixels does
            // not turn the page.
            const float across = touch.position.x - startPos->x;
            startPos.reset();
            if (std::fabs(across) <= kSwipePixels) continue;
            if (across > 0.0f) {
                LeftButtonPressed();
            } else {
                RightButtonPressed();
            }
        }
    }
}

// ---- Playing ------------------------------------------------------------------------------------------------------

void ObjectivesPanel::PlayButtonPressed() {
    if (!obj) return;
    FindServices();
    GameManagerSingleton* gm = manager.get();
    ScreenSetup* screen = mainScreen.get();
    if (SoundManager::instance) SoundManager::instance->ChangeMusicWithFade(SoundManager::gameplayMusic);
    // Every count of the level starts from nothing.
    if (gm) {
        gm->ResetGameStateProperties(true);
        // Set after the reset, so the game starts with these two values whatever the reset does to
        // them.
        gm->isGameplay = true;
        gm->gameOver = false;
    }
    HudController* hud = Hud();
    if (screen) {
        screen->isGamePlay = true;
        if (engine::Canvas* menu = CanvasOf(screen->mainMenu)) menu->enabled = false;
        if (engine::GameObject* thrower = screen->dino ? &screen->dino->gameObject() : nullptr) {
            if (auto* dino = thrower->GetComponent<DinoController>()) dino->startThrowingGarbage(true);
        }
        screen->HideDumpsters(false);
    }
    if (hud) {
        if (engine::Canvas* canvas = CanvasOf(HUD)) canvas->enabled = true;
        hud->SetObjectiveMode(true);
        if (engine::GameObject* pause = hud->pause.get()) pause->SetActive(true);
        hud->triggerGameOver = false;
    }
    CheckTimerChallengeRetry(hud);
    if (hud) hud->StartObjectiveCheck = true;
    // The completed flags are not cleared here. They stay as SetDoneObjectves loaded them, so
    // objectives met in earlier attempts of an unfinished level still count.
    obj->isClaimed = false;
    obj->isComplete = false;
    gameObject().SetActive(false);
}

void ObjectivesPanel::CheckTimerChallengeRetry(HudController* hud) {
    if (!hud || !obj) return;
    // Only the first objective decides whether this is a timer level, and its count is what the
    // timer is started with.
    if (obj->objective1Tag == static_cast<int>(HudController::ObjectiveTypes::timer)) {
        hud->StartTimerChallenge(static_cast<float>(obj->count1));
        return;
    }
    // Clears what an earlier timer level may have left on the HUD, so that no countdown or badge
    // carries over into this one.
    hud->startChallengeTimer = false;
    if (engine::GameObject* badge = hud->timerBadge.get()) badge->SetActive(false);
}

void ObjectivesPanel::ResetDifficulty() {
    ScreenSetup* screen = mainScreen.get();
    if (!screen || !obj) return;
    // A field code no mode has would leave the level without bins, a game nobody can play.
    const bool known = obj->difficulty >= DifficultyModes::kBasic && obj->difficulty <= DifficultyModes::kApprentice;
    screen->ResetDifficulty(known ? obj->difficulty : DifficultyModes::kBasic);
}

// Reads the ticks on the rows, not the model, so the rows must have been set beforehand. A missing
// row counts as not done. The hidden row of an absent objective must be on as well, which the 1
// stored by FillRows gives it when SetToggles runs.
bool ObjectivesPanel::IsObjectivesCompleted() const {
    for (const auto& handle : objectives) {
        const CustomToggle* row = handle.get();
        if (!row || !row->isOn()) return false;
    }
    return true;
}

void ObjectivesPanel::BackButtonPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    // Cleared before the main screen loads, because SetObjetivesText prepares the field and hides
    // the bins only while isGameplay is false.
    if (GameManagerSingleton* gm = manager.get()) gm->isGameplay = false;
    runtime().LoadScreen(kMainScreen);
}
