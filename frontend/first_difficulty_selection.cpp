/*
 * Builds the panel that precedes the first game and carries the player's choice into the tutorial.
 * The arrows flip one flag, and ShowLevel redraws the level button and its texts from it. A press
 * on the level button or the start button goes through chosenLevelPressed to Choose, which writes
 * the mode to the game manager, the preferences and the thrower. Only then does startTuto create
 * the first piece, show the hand, set the first stage and remove the panel.
 */
#include "frontend/first_difficulty_selection.h"

#include "canvas/canvas_parts.h"
#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/hand_tuto_script.h"
#include "flow/screen_setup.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the play field and the heads-up display, under nothing: the game waits for this choice.
constexpr int kChoiceOrder = 45;
constexpr const char* kBasicPicture = "Flow/difficulty_basic_button";
constexpr const char* kKidsPicture = "Flow/difficulty_apprentice_button";

// Without a localization manager the key itself is shown, so a label is not left blank.
std::string Text(const char* key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string(key);
}

void PlaySound(bool scroll) {
    if (SoundManager* sound = SoundManager::instance) {
        if (scroll) {
            sound->PlayScrollSound();
        } else {
            sound->PlayButtonSound();
        }
    }
}

// Builds the whole panel in code and hands the component its pictures and label handles. The
// component searches for nothing of its own panel, so a widget added here must also be stored in
// it if ShowLevel is to update it.
GameObject* BuildChoice(Runtime& rt) {
    auto& screen = rt.CreateObject("FirstDifficultySelection");
    screen.tag = "FirstDifficultySelection";
    MakeCanvas(screen, kChoiceOrder);
    Transform& root = screen.transform;

    DimmingOverlay(rt, root, 0.6f);

    auto& panel = PictureNode(rt, root, "Panel", "Flow/difficulty_panel", kCentre, {0.0f, 40.0f}, {900.0f, 1180.0f});
    panel.GetComponent<UIImage>()->raycastTarget = true;
    ShadowedLabel(rt, panel.transform, "Title", {0.0f, 478.0f}, {780.0f, 120.0f}, 70.0f, kPaper, {}, "tuto_choose_level");

    auto* choice = screen.AddComponent<FirstDifficultySelection>();
    choice->basicButton = kBasicPicture;
    choice->kidsButton = kKidsPicture;
    ComponentHandle<FirstDifficultySelection> handle = choice;
    // Wraps a method as a button action. The handle is resolved at each press, so a press that
    // comes after the component is gone does nothing instead of using a dead pointer.
    auto call = [handle](void (FirstDifficultySelection::*action)()) {
        return [handle, action] {
            if (FirstDifficultySelection* c = handle.get()) (c->*action)();
        };
    };

    auto* level = Button(rt, panel.transform, "DifficultyLevelButton", kBasicPicture, kCentre, {0.0f, 120.0f}, {480.0f, 480.0f},
                         call(&FirstDifficultySelection::chosenLevelPressed));
    choice->levelButtonImage = level->gameObject().GetComponent<UIImage>();
    // Both arrows run the same action: with two modes, a step left and a step right end at the
    // same one.
    Button(rt, panel.transform, "DifficultyArrowLeft", "Flow/difficulty_arrow_left", kCentre, {-340.0f, 120.0f}, {130.0f, 170.0f},
           call(&FirstDifficultySelection::arrowPressed));
    Button(rt, panel.transform, "DifficultyArrowRight", "Flow/difficulty_arrow_right", kCentre, {340.0f, 120.0f}, {130.0f, 170.0f},
           call(&FirstDifficultySelection::arrowPressed));
    choice->levelName = Label(rt, panel.transform, "LevelName", {0.0f, -185.0f}, {720.0f, 100.0f}, 78.0f, kInk);
    auto* hint = Label(rt, panel.transform, "LevelHint", {0.0f, -300.0f}, {740.0f, 120.0f}, 46.0f, kInk);
    hint->color = kInk.WithAlpha(0.8f);
    choice->levelHint = hint;
    // The start button shares its action with the large level button, so either one confirms the
    // mode on show.
    auto* go = Button(rt, panel.transform, "DifficultyStartButton", "Menu/button_green", kCentre, {0.0f, -460.0f}, {460.0f, 140.0f},
                      call(&FirstDifficultySelection::chosenLevelPressed));
    LocalizedLabel(rt, go->gameObject().transform, "Label", "tuto_start", {0.0f, 6.0f}, {380.0f, 110.0f}, 66.0f, kPaper);
    return &screen;
}

} // namespace

// Looked up at each use rather than kept, so callers have to check for null.
ScreenSetup* FirstDifficultySelection::Screen() const { return MainScreenComponent<ScreenSetup>(runtime()); }

void FirstDifficultySelection::Awake() {
    // Matches showsKids, which starts false: the panel opens on basic, and the game manager holds
    // the same mode until a choice is made.
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->level = DifficultyModes::kBasic;
    if (ScreenSetup* screen = Screen()) handTuto = screen->accessHandTuto();
    boxCollider = runtime().Find("BoxCollider");
    ShowLevel();
}

// The one place that turns showsKids into what the player sees. Picture, name and hint change
// together, and a widget that is not set is skipped.
void FirstDifficultySelection::ShowLevel() {
    if (UIImage* picture = levelButtonImage.get()) picture->SetSprite(showsKids ? kidsButton : basicButton);
    if (UIText* name = levelName.get()) name->text = Text(showsKids ? "easy_level" : "basic_level");
    if (UIText* hint = levelHint.get()) hint->text = Text(showsKids ? "tuto_easy_hint" : "tuto_basic_hint");
}

void FirstDifficultySelection::arrowPressed() {
    PlaySound(true);
    showsKids = !showsKids;
    ShowLevel();
}

// Reads the same flag as ShowLevel, so the mode picked is the mode on show.
void FirstDifficultySelection::chosenLevelPressed() {
    if (showsKids) {
        kidsButtonPressed();
    } else {
        levelButtonPressed();
    }
}

void FirstDifficultySelection::levelButtonPressed() {
    Choose(DifficultyModes::kBasic, ConstVars::kLevel1Speed, ConstVars::kArcSpeed1, "tutoBasicSelected");
}

// Apprentice takes the speeds of level 4, so the two modes differ in level number, game speed, arc
// speed and the event recorded.
void FirstDifficultySelection::kidsButtonPressed() {
    Choose(DifficultyModes::kApprentice, ConstVars::kLevel4Speed, ConstVars::kArcSpeed4, "tutoEasySelected");
}

// Common end of both choices. The level and both speeds are stored before startTuto runs, because
// that call creates the first piece, which should find the chosen values already set.
void FirstDifficultySelection::Choose(int level, float gameSpeed, float arcSpeed, const char* usageEvent) {
    // A second tap in the frame the panel closes must not throw a second first piece.
    if (chosen_) return;
    // Not set back to false: startTuto ends by destroying this object, so one panel gives one
    // choice.
    chosen_ = true;
    UsageEvents::Record(usageEvent);
    PlaySound(false);
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (gm) {
        gm->level = level;
        gm->gameSpeed = gameSpeed;
        gm->arcSpeed = arcSpeed;
    }
    // Saved even when there is no game manager, so the preference does not depend on the block
    // above.
    StoredPreferences::Store().SetInt(ConstVars::kLevelPlayed, level);
    if (ScreenSetup* screen = Screen()) {
        if (DinoController* thrower = screen->dino.get()) thrower->level = level;
    }
    startTuto();
}

// The hand's left swipe goes with stage 1, whose message key is "tuto_swipe_left1". The hand is
// made active before its script is asked to animate.
void FirstDifficultySelection::startTuto() {
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->CreateGarbageItemAtIndex(1, 1);
    if (GameObject* hand = handTuto.get()) {
        hand->SetActive(true);
        if (auto* script = hand->GetComponent<HandTutoScript>()) script->SwipeAnimationLeft();
    }
    if (ScreenSetup* screen = Screen()) screen->setTrashCansShadowForTutorial(1);
    // Comes last because the steps above still use this component's hand handle and runtime.
    gameObject().Destroy();
}

void RegisterFirstDifficultySelection(Runtime& runtime) { runtime.RegisterTemplate(kFirstDifficultySelectionPrefab, BuildChoice); }
