/*
 * Runs what follows the end of a game: the continue offer, the panel from which the next game
 * starts, and the result of a challenge. runCountdown opens the offer, Update counts it down, and
 * endRetryCountdown leads to AnimateGameOverText; animation events then release the retry and the
 * reward popups. Two flags steer the shared steps: isAdShown holds the panel back while a video
 * runs, and isObjectivesMode sends a retry to the challenge flow. The game manager holds the
 * chosen level. Scene objects are reached through handles that are checked at use, so a missing
 * one leaves out its step.
 */
#include "flow/game_over_menu.h"

#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "frontend/main_menu.h"
#include "hud/hud_controller.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "powerups/garbage_rain.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/coin_popup_controller.h"
#include "progression/modal_popup.h"
#include "progression/objective_model.h"
#include "progression/objectives_panel.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"
#include "services/share_hand_over.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "services/video_ad_manager.h"
#include "thrower/dino_controller.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace {

// Without a localization manager the key itself is returned, so a label would read "basic_level".
std::string Localized(const char* key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string(key);
}

// Null while there is no sound manager, which is why callers test the result.
SoundManager* Sound() { return SoundManager::instance; }

bool IsLevelCode(int code) { return code >= 1 && code <= 4; }

// Code 1 gives entry 0 and code 4 gives entry 3. Check IsLevelCode first: code 0 would become -1
// and wrap to the largest size_t, far outside the arrays.
std::size_t EntryOf(int code) { return static_cast<std::size_t>(code - 1); }

} // namespace

// ---- Helpers ---------------------------------------------------------------------------------------

ScreenSetup* GameOverMenu::MainScreen() const { return MainScreenComponent<ScreenSetup>(runtime()); }

ObjectivesPanel* GameOverMenu::ResultPanel() const {
    engine::GameObject* object = objectivesPanel.get();
    return object ? object->GetComponentInChildren<ObjectivesPanel>(true) : nullptr;
}

HudController* GameOverMenu::Hud() const {
    engine::GameObject* object = hud.get();
    return object ? object->GetComponent<HudController>() : nullptr;
}

// An empty handle, or one whose object is gone, is passed over, so callers can switch parts
// without checking them.
void GameOverMenu::SetActive(const engine::ObjectHandle& object, bool active) const {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void GameOverMenu::HideChallengeButtons() const {
    SetActive(nextObjectiveButton, false);
    SetActive(objectiveShareButton, false);
}

void GameOverMenu::PlayFromStart(const engine::ObjectHandle& object, const char* state) const {
    if (engine::GameObject* o = object.get()) {
        if (auto* animator = o->GetComponent<engine::Animator>()) animator->Play(state);
    }
}

// Without a manager the answer is no, which keeps OnRetryClick from starting a game.
bool GameOverMenu::IsChosenLevelOpen() const {
    const GameManagerSingleton* gm = manager.get();
    return gm && PlayerState::IsLevelOpen(gm->level);
}

// ---- Lifecycle ---------------------------------------------------------------------------------------

void GameOverMenu::Start() {
    manager = GameManagerSingleton::instance;
    // Must be filled before setLevelButtonImage below, which copies one entry to the label. The
    // order is that of level codes 1 to 4.
    buttonText = {Localized("basic_level"), Localized("pro_level"), Localized("master_level"), Localized("easy_level")};
    timeInSecs = static_cast<float>(totalTime);
    if (const GameManagerSingleton* gm = manager.get()) level = gm->level;
    setLevelButtonImage(level);

    if (engine::GameObject* timerObject = runtime().FindIncludingInactive("Timer")) {
        timer = timerObject->GetComponent<engine::UIText>();
    }
    if (engine::UIText* text = timer.get()) text->text = std::to_string(totalTime);

    // The two challenge buttons need no line of their own here, because they lie inside
    // objectivesPanel.
    SetActive(continuePanel, false);
    SetActive(backButton, false);
    SetActive(objectivesPanel, false);
    SetActive(gameOverText, false);
    // Shown by the panel's entrance, not behind the continue offer.
    SetActive(optionsPanel, false);
    SetActive(newText, false);
    SetActive(trophy, false);
    if (engine::UIText* text = retryText.get()) text->text = Localized("tap_to_recycle");

    // Clear of the rounded corners of long phones, once for the life of the screen.
    if (ConstVars::ScaleFactor() < ConstVars::kNarrowScreenAspect) {
        // The drop is subtracted from the present position, so a second run would move both parts
        // by another 35 units.
        for (const engine::ObjectHandle* tag : {&newText, &trophy}) {
            if (engine::GameObject* o = tag->get()) {
                if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y -= kLongScreenDrop;
            }
        }
    }
}

void GameOverMenu::Update() {
    if (startCountdown) {
        timeInSecs -= time().deltaTime;
        // totalTime is the last whole second announced. From 6, a first frame of 0.016 s leaves
        // 5.984, whose floor 5 is below 6, so the sound plays and totalTime becomes 5; the next
        // one comes below 5.0. At 0 the second test stops it. A long frame that skips seconds
        // still takes one step, and the following frames catch up.
        if (std::floor(timeInSecs) < static_cast<float>(totalTime) && totalTime > 0) {
            --totalTime;
            if (SoundManager* sound = Sound()) sound->PlayCountDown();
        }
        // Comes before the text is written: endRetryCountdown sets the time back to 0, so the
        // clock ends on 0 and not on -1, the floor of a value just below zero.
        if (timeInSecs < 0.0f) endRetryCountdown();
        if (engine::UIText* text = timer.get()) text->text = std::to_string(static_cast<int>(std::floor(timeInSecs)));
    }

    // The device's back key does what the screen's back button does, while that button shows.
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    // The canvas and the button are both tested, because disableCanvas leaves the objects active.
    // While the store is open, for example, the button is still active although the canvas is off.
    engine::GameObject* back = backButton.get();
    // A popup over the screen takes the key first.
    if (input().backPressed() && canvas && canvas->enabled && back && back->activeInHierarchy() &&
        !runtime().FindWithTag(ModalPopup::kPopupTag)) {
        ObjectivesModeBackButtonPressed();
    }
}

// Names are compared as text with the marks set in the animations; one that matches none is
// ignored.
void GameOverMenu::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kTextFinishedEvent) {
        hasFinishedTextAnimation();
    } else if (eventName == kDisplayFinishedEvent) {
        hasFinishedDisplaying();
    } else if (eventName == kRewardPopupsEvent) {
        showRewardPopups();
    }
}

// ---- Continue offer ------------------------------------------------------------------------------------

void GameOverMenu::runCountdown() {
    HideChallengeButtons();
    SetActive(continuePanel, true);
    startCountdown = true;
    // One offer per visit: the clock is not refilled here, and endRetryCountdown leaves it at 0,
    // so a second countdown would end on its first frame.
    firstRetry = false;
}

// Common end of the offer, whether time ran out, the player declined or a video begins. In the
// last case isAdShown is already set, so AnimateGameOverText returns at once and only the
// vibration and the closing of the offer remain.
void GameOverMenu::endRetryCountdown() {
    startCountdown = false;
    timeInSecs = 0.0f;
    AnimateGameOverText();
    gameOverVibration();
    SetActive(continuePanel, false);
}

void GameOverMenu::showRewardedVideo() {
    VideoAdManager* ads = VideoAdManager::Find(runtime());
    // With no video to show, the offer ends as if it had been declined: the panel comes up at
    // once, followed by the rain.
    if (!ads || !ads->isAdvertisementReady()) {
        setLevelButtonImage();
        endRetryCountdown();
        createGarbageRain();
        return;
    }
    UsageEvents::Record("gameplayRetryButonPressed");
    // Set before endRetryCountdown, which would otherwise open the game-over panel, and before
    // ShowAd, because continueVideoNotWatched ignores a result that arrives without it.
    isAdShown = true;
    disableCanvas(true);
    // Ended here rather than on the next frame: a service may answer at once, and a continue that has
    // already resumed play must not find the countdown still running.
    endRetryCountdown();
    ads->ShowAd();
}

void GameOverMenu::continueVideoNotWatched() {
    if (!isAdShown) return;
    // Cleared before AnimateGameOverText, which does nothing while it is set. It also makes a
    // second report of the same video return at the guard above.
    isAdShown = false;
    disableCanvas(false);
    AnimateGameOverText();
    createGarbageRain();
}

// Clears what the game over left on the screen and starts the thrower again, but resets neither
// the score nor the manager's properties and leaves the canvas as it is. A new game needs the
// further steps in RetryUnlimitedMode or ObjectivesPlayButton.
void GameOverMenu::retryCurrentGame(bool /*isVideoAdRetry*/) {
    isAdShown = false;
    GameManagerSingleton* gm = manager.get();
    if (gm) gm->gameOver = false;
    if (DinoController* thrower = dino.get()) {
        thrower->SetDinoAnimationSpeed(1.0f);
        thrower->startThrowingGarbage(false);
    }
    if (HudController* display = Hud()) {
        if (engine::GameObject* pause = display->pause.get()) pause->SetActive(true);
        display->EnableScoreShine(false);
        if (engine::UIImage* badge = display->bestScore.get()) badge->enabled = false;
        if (engine::UIText* text = display->bestScoreText.get()) text->enabled = false;
    }
    // The new-best tag belongs to the game that made it; the next game over decides afresh.
    SetActive(newText, false);
    SetActive(trophy, false);
    StopConfeti();
    // The whole panel goes with the game it ended: left standing, it would cover the continue offer
    // of the next game over.
    SetActive(optionsPanel, false);
    SetActive(gameOverText, false);
    SetActive(continuePanel, false);
}

// ---- The game-over panel ------------------------------------------------------------------------------------

void GameOverMenu::AnimateGameOverText() {
    if (isAdShown) return;
    HideChallengeButtons();
    SetActive(optionsPanel, true);
    SetActive(backButton, true);
    SetActive(gameOverText, true);
    // Read from the manager again, since its level may have changed after Start.
    setLevelButtonImage();
    SetDifficulyText();
    PlayFromStart(optionsPanel, kPanelState);
    PlayFromStart(&gameObject(), kTextShrinkState);
}

void GameOverMenu::hasFinishedTextAnimation() {
    if (SoundManager* sound = Sound()) sound->PlayGameOverText();
}

// Releases OnRetryClick, which refuses to start a game before this event. Nothing in this class
// clears the flag, so later panels of the visit accept a retry at once.
void GameOverMenu::hasFinishedDisplaying() { hasFinishedDisplay = true; }

void GameOverMenu::showRewardPopups() {
    if (isObjectivesMode) return;
    AchievementSingletonManager* checker = AchievementSingletonManager::instance;
    // Decided at the game over; taken here so that a later panel does not announce it again.
    const int unlocked = std::exchange(levelUnlockedByGame, 0);
    // Tested after the exchange, so the unlock counts as announced even when there is no checker
    // to show it.
    if (!checker) return;
    // The mode popup first; closing it shows the queued costumes.
    const bool shown = checker->showLevelUnlockedPopup(unlocked) || checker->showRewardPopup();
    // The || above asks for a costume popup only if no mode popup was shown. If neither came,
    // there is nothing to celebrate and the confetti stays away.
    if (!shown) return;
    SetDifficulyText();
    startConfeti();
}

void GameOverMenu::gameOverVibration() {
    if (PlayerState::IsVibrationOff()) return;
    platform::DeviceServices* device = platform::PlatformServices::Current().device;
    if (!device) return;
    // Three pulses of 120 and two gaps of 110 milliseconds, 580 in all.
    device->VibratePattern(kVibrationPattern);
}

void GameOverMenu::createGarbageRain() {
    if (!canGarbageRain || garbageRain.empty() || !runtime().HasTemplate(garbageRain)) return;
    garbageRainHolder = runtime().Instantiate(garbageRain);
}

void GameOverMenu::ShowNewTag() {
    // Call this before createGarbageRain, which tests the flag: a new best brings no rain. This
    // class does not set it back to true.
    canGarbageRain = false;
    SetActive(newText, true);
    SetActive(trophy, true);
}

void GameOverMenu::startConfeti() {
    // One burst at a time: a filled holder means that confetti is already out.
    if (confetiHolder || confeti.empty()) return;
    engine::GameObject* burst = runtime().Instantiate(confeti, kConfettiPosition);
    if (!burst) return;
    burst->transform.SetRotation(kConfettiTurn);
    confetiHolder = burst;
}

void GameOverMenu::StopConfeti() {
    engine::GameObject* burst = confetiHolder.get();
    if (!burst) return;
    for (auto* particles : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->Stop();
    burst->Destroy();
    // Emptied so that the next startConfeti passes its first test.
    confetiHolder = {};
}

// Nothing is scaled here; it switches the canvas back on, for example after the store or a video
// had it hidden.
void GameOverMenu::gameOverCanvasScaler() { disableCanvas(false); }

void GameOverMenu::disableCanvas(bool disable) {
    // Only the canvas component is switched, not the object, so Update goes on running behind a
    // hidden screen.
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->enabled = !disable;
}

// ---- Retry ------------------------------------------------------------------------------------------------------

void GameOverMenu::OnRetryClick() {
    if (isObjectivesMode) {
        ObjectivesPlayButton();
        return;
    }
    UsageEvents::Record("gameoverTapTpRestartButonPressed");
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    // On the offer this is its "No, thanks": it shows the panel of the game that ended, even when an
    // earlier panel of this visit has already opened the retry.
    if (startCountdown) {
        endRetryCountdown();
        return;
    }
    // This test and the next stand after the countdown branch because declining the offer starts
    // no game: it has to work before the panel has ever appeared and with a locked level chosen.
    if (!hasFinishedDisplay) return;
    if (!IsChosenLevelOpen()) return;

    GameManagerSingleton* gm = manager.get();
    // This case does not go on in place: the state is reset and the main screen loaded anew, so
    // the clean-up below is not reached.
    if (gm && gm->isGameAfterTuto) {
        gm->ResetGameStateProperties(false);
        runtime().LoadScreen(kMainScreen);
        return;
    }
    // The shower gets its own clean-up call first, because its component goes with the object.
    if (engine::GameObject* rain = garbageRainHolder.get()) {
        if (auto* shower = rain->GetComponent<GarbageRain>()) shower->RemoveGarbageRain();
        rain->Destroy();
    }
    garbageRainHolder = {};
    RetryUnlimitedMode();
    if (gm) {
        // Follows RetryUnlimitedMode, so that power-ups and the play flag are set on a state that
        // has already been reset.
        gm->AvailablePowerUps();
        gm->isGameplay = true;
    }
}

void GameOverMenu::RetryUnlimitedMode() {
    if (SoundManager* sound = Sound()) sound->ChangeMusicWithFade(SoundManager::gameplayMusic);
    StopConfeti();
    retryCurrentGame(false);
    // A retry before the popups came keeps the unlock, only its announcement is lost.
    levelUnlockedByGame = 0;
    GameManagerSingleton* gm = manager.get();
    if (gm) gm->ResetGameStateProperties(false);
    if (HudController* display = Hud()) display->SetScore(0);
    disableCanvas(true);
    // Here the level picked in the chooser reaches the play field.
    if (ScreenSetup* screen = MainScreen(); screen && gm) screen->ResetDifficulty(gm->level);
    SetActive(backButton, false);
    if (DinoController* thrower = dino.get()) thrower->checkNumberOfPlays();
}

// ---- The level chooser ---------------------------------------------------------------------------------------------

void GameOverMenu::rightArrowPressed() {
    if (SoundManager* sound = Sound()) sound->PlayScrollSound();
    // Does the same as a tap on the level button, including its usage event; the left arrow
    // records none.
    OnLevelButtonClick();
}

void GameOverMenu::OnLevelButtonClick() {
    UsageEvents::Record("gameoverLevelButtonPressed");
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    // The manager makes the step and returns the code to show.
    level = gm->setLevelButtonText();
    setLevelButtonImage(level);
    SetDifficulyText();
}

void GameOverMenu::leftArrowPressed() {
    if (SoundManager* sound = Sound()) sound->PlayScrollSound();
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    // Steps down and wraps round: 3 becomes 2, while 1 or anything lower becomes kApprentice.
    gm->level = gm->level <= 1 ? DifficultyModes::kApprentice : gm->level - 1;
    // Stored at once, even if the level is still locked; whether it can be played is tested at the
    // retry.
    StoredPreferences::Store().SetInt(ConstVars::kLevelPlayed, gm->level);
    level = gm->level;
    setLevelButtonImage(level);
    SetDifficulyText();
}

void GameOverMenu::setLevelButtonImage(int code) {
    if (!IsLevelCode(code)) return;
    engine::GameObject* button = levelButton.get();
    if (!button) return;
    // Code 2 takes entry 1: the pro picture, label and colour. An empty picture name keeps the
    // present picture, but the label still changes.
    const std::size_t entry = EntryOf(code);
    if (auto* picture = button->GetComponent<engine::UIImage>(); picture && !buttons[entry].empty()) {
        picture->SetSprite(buttons[entry]);
    }
    if (auto* label = button->GetComponentInChildren<engine::UIText>(true)) {
        label->text = buttonText[entry];
        label->color = buttonColors[entry];
    }
}

void GameOverMenu::setLevelButtonImage() {
    if (const GameManagerSingleton* gm = manager.get()) {
        level = gm->level;
        setLevelButtonImage(level);
    }
}

void GameOverMenu::SetDifficulyText() {
    engine::UIText* text = levelLockedText.get();
    const GameManagerSingleton* gm = manager.get();
    if (!text || !gm) return;
    const int code = gm->level;
    if (!IsLevelCode(code)) return;
    auto locked = [&](int score, const char* below) {
        // The last part brings its own leading space. Without translations the pro line would read
        // "unlock_level", the score, then "on Basic".
        text->text = Localized("unlock_level") + " " + std::to_string(score) + " " + Localized("on") + below;
        text->color = kLockedColor;
        SetActive(levelLockedIcon, false);
    };
    // Only pro and master are tested for a lock, and each names the level below, where the score
    // has to be made. Other codes get the invitation.
    if (code == DifficultyModes::kPro && !PlayerState::IsLevelOpen(code)) {
        locked(ConstVars::kLevel2Lock, " Basic");
    } else if (code == DifficultyModes::kMaster && !PlayerState::IsLevelOpen(code)) {
        locked(ConstVars::kLevel3Lock, " Pro");
    } else {
        text->text = Localized("difficulty");
        text->color = kUnlockedColor;
        SetActive(levelLockedIcon, true);
    }
}

// ---- Store and share ---------------------------------------------------------------------------------------------------

void GameOverMenu::OnStoreClick() {
    UsageEvents::Record("gameoverOutfitButtonPressed");
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    // The wardrobe opens over the menu; until it exists the button only answers with its sound.
    if (storeMenu.empty() || !runtime().HasTemplate(storeMenu)) return;
    // Nothing in this method switches the canvas on again; that takes gameOverCanvasScaler or
    // disableCanvas(false) once the store closes.
    disableCanvas(true);
    if (SoundManager* sound = Sound()) sound->PlayMenuMusic();
    runtime().Instantiate(storeMenu);
}

void GameOverMenu::OnShareClick() {
    UsageEvents::Record("gameoverShareButtonPressed");
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    ShareScreenshotWithText("");
}

void GameOverMenu::ShareScreenshotWithText(const std::string& text) {
    const std::filesystem::path folder = platform::PlatformServices::Current().dataFolder;
    if (folder.empty() || ScreenshotName.empty()) return;
    const std::filesystem::path path = folder / ScreenshotName;
    // Gone before the capture is asked for, so that the wait below can only find the new picture.
    std::error_code ec;
    // With the error code a failure does not throw, and a file that is not there, as on a first
    // share, is no error.
    std::filesystem::remove(path, ec);
    // A share still waiting would find the new capture too and hand it over twice.
    if (pendingShare_) StopRoutine(*pendingShare_);
    runtime().RequestScreenCapture(path.string());
    pendingShare_ = StartRoutine(delayedShare(path.string(), text));
}

// Takes its strings by value, because the routine lives on after ShareScreenshotWithText has
// returned and references to the caller's strings would dangle.
engine::Routine GameOverMenu::delayedShare(std::string screenShotPath, std::string text) {
    std::error_code ec;
    while (!std::filesystem::exists(screenShotPath, ec)) co_await engine::WaitRealSeconds{0.2f};
    // Cleared before the hand-over: the wait is over, so a new share has no routine left to stop.
    pendingShare_.reset();
    HandOverToShareSheet(runtime(), screenShotPath, text);
}

// ---- Challenge result ---------------------------------------------------------------------------------------------------

void GameOverMenu::RunObjectivesGameOver(bool completed) {
    if (SoundManager* sound = Sound()) sound->PlayGameOverMusic();
    // From here on OnRetryClick goes to ObjectivesPlayButton and showRewardPopups does nothing.
    isObjectivesMode = true;
    SetActive(optionsPanel, false);
    PlayFromStart(&gameObject(), kTextShrinkState);
    SetActive(backButton, true);
    SetActive(objectivesPanel, true);
    SetActive(nextObjectiveButton, true);
    SetActive(objectiveShareButton, true);
    if (HudController* display = Hud()) {
        display->StopTimerChallenge();
        // Stays off while the result shows; ObjectivesPlayButton sets it again when the challenge
        // is replayed.
        display->StartObjectiveCheck = false;
        if (ObjectivesPanel* panel = ResultPanel()) {
            if (display->objective && display->objective->isFinished) {
                panel->InitPanelWithCurrentObjective();
            } else {
                panel->InitPanel();
            }
        }
    }
    if (completed) {
        startConfeti();
        isObjectivesCompleted = true;
        if (engine::GameObject* next = nextObjectiveButton.get()) {
            if (auto* picture = next->GetComponent<engine::UIImage>()) picture->SetSprite(nextObjBtnSprites[1]);
        }
        // Hidden until the reward is claimed, which also keeps Update from acting on the device's
        // back key. The first branch of ObjectivesPlayButton brings it back.
        SetActive(backButton, false);
    }
}

// One button with three meanings, tested in this order: claim a reward, go to the menu when the
// objectives are complete, or play. After a completed challenge the first tap claims and returns,
// and the next tap takes one of the other two.
void GameOverMenu::ObjectivesPlayButton() {
    HudController* display = Hud();
    ObjectiveModel* objective = display ? display->objective : nullptr;
    GameManagerSingleton* gm = manager.get();

    if (isObjectivesCompleted) {
        SetActive(backButton, true);
        if (objective) objective->isClaimed = true;
        isObjectivesCompleted = false;
        if (engine::GameObject* next = nextObjectiveButton.get()) {
            if (auto* picture = next->GetComponent<engine::UIImage>()) picture->SetSprite(nextObjBtnSprites[0]);
        }
        AchievementSingletonManager* checker = AchievementSingletonManager::instance;
        const bool costumeShown = checker && checker->showRewardPopup();
        // Coins come when no costume popup was shown, and also beside a costume if the objective's
        // prizeId is -1. A costume with prizeId 5 brings no coin popup.
        if ((!costumeShown || (objective && objective->prizeId == -1)) && runtime().HasTemplate(coinReward)) {
            if (engine::GameObject* popup = runtime().Instantiate(coinReward)) {
                if (auto* coins = popup->GetComponent<CoinPopupController>(); coins && objective) {
                    coins->SetCoinBonus(objective->coinPrize);
                }
            }
        }
        return;
    }

    ObjectivesPanel* panel = ResultPanel();
    // If there is a panel, its answer alone counts; the objective's own flag is used only without
    // one.
    if (panel ? panel->IsObjectivesCompleted() : objective && objective->isComplete) {
        if (SoundManager* sound = Sound()) sound->PlayMenuMusic();
        if (gm) gm->ResetGameStateProperties(true);
        StopConfeti();
        if (display) display->triggerGameOver = false;
        if (panel) panel->ChangeLevelOnLevelUp();
        if (gm) gm->isGameplay = false;
        // Returns to the menu without loading a screen: the menu's canvas goes on, and those of
        // the play display and of this screen go off.
        if (engine::GameObject* menuObject = mainMenu.get()) {
            if (auto* canvas = menuObject->GetComponent<engine::Canvas>()) canvas->enabled = true;
            if (auto* menu = menuObject->GetComponent<MainMenu>()) menu->ShowObjectivesPanel(true);
        }
        if (engine::GameObject* hudObject = hud.get()) {
            if (auto* canvas = hudObject->GetComponent<engine::Canvas>()) canvas->enabled = false;
        }
        disableCanvas(true);
        return;
    }

    if (SoundManager* sound = Sound()) sound->ChangeMusicWithFade(SoundManager::gameplayMusic);
    retryCurrentGame(false);
    // The challenge paths pass true here; the ordinary retry and the back button pass false.
    if (gm) gm->ResetGameStateProperties(true);
    disableCanvas(true);
    SetActive(backButton, false);
    if (display) display->StartObjectiveCheck = true;
    if (DinoController* thrower = dino.get()) thrower->checkNumberOfPlays();
    if (panel) {
        panel->ResetDifficulty();
        // With a panel, it resets the difficulty and looks after the timer; without one, the
        // objective's difficulty goes straight to the main screen.
        panel->CheckTimerChallengeRetry(display);
    } else if (ScreenSetup* screen = MainScreen(); screen && objective) {
        screen->ResetDifficulty(objective->difficulty);
    }
    SetActive(objectivesPanel, false);
    if (ScreenSetup* screen = MainScreen()) screen->HideDumpsters(false);
}

void GameOverMenu::ObjectivesModeBackButtonPressed() {
    if (SoundManager* sound = Sound()) sound->PlayBackButtonSound();
    if (GameManagerSingleton* gm = manager.get()) gm->ResetGameStateProperties(false);
    SetActive(objectivesPanel, false);
    // Loading the screen anew is what ends the visit: this class does not set isObjectivesMode or
    // firstRetry back itself.
    runtime().LoadScreen(kMainScreen);
}
