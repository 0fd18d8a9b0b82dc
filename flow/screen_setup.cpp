// The main screen's controller: creation, start, the per-frame steps, the world picture and the
// menu's buttons. Starting a game, the bins and power-ups are in screen_setup_play.cpp, the end of a
// game in screen_setup_game_over.cpp and pausing in screen_setup_pause.cpp.
#include "flow/screen_setup.h"

#include "catalogue/sprite_from_texture.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "frontend/main_menu.h"
#include "hud/hud_controller.h"
#include "platform/storage/preference_store.h"
#include "powerups/rushmore_faces.h"
#include "progression/daily_reward.h"
#include "progression/timed_gift_controller.h"
#include "progression/coin_wallet.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

namespace {

constexpr const char* kFirstBonusPopupKey = "firstBonusPopup";
// Both ends of the range count: the bonus can come at 3, 4 or 5 plays, not at 2 or 6.
constexpr int kFirstBonusFromPlays = 3;
constexpr int kFirstBonusToPlays = 5;

platform::PreferenceStore& Prefs() { return StoredPreferences::Store(); }

SoundManager* Sound() { return SoundManager::instance; }

void PlayButtonSound() {
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
}

} // namespace

// ---- Small helpers -----------------------------------------------------------------------------

engine::Canvas* ScreenSetup::CanvasOf(const engine::ObjectHandle& object) const {
    // The handle may be empty or its object gone, so callers must expect null here as well as when
    // the object has no canvas.
    engine::GameObject* o = object.get();
    return o ? o->GetComponent<engine::Canvas>() : nullptr;
}

HudController* ScreenSetup::Hud() const {
    engine::GameObject* o = HUD.get();
    return o ? o->GetComponent<HudController>() : nullptr;
}

void ScreenSetup::SetActive(const engine::ObjectHandle& object, bool active) const {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void ScreenSetup::DestroyTagged(std::initializer_list<const char*> tags) const {
    for (const char* tag : tags) {
        for (engine::GameObject* object : runtime().FindAllWithTag(tag)) object->Destroy();
    }
}

// Makes a menu button work as a toggle: true means that a menu with this tag was open and has now
// been told to close, and the caller should not open another.
bool ScreenSetup::CloseIfOpen(const char* tag) const {
    engine::GameObject* open = runtime().FindWithTag(tag);
    if (!open) return false;
    open->Destroy();
    return true;
}

// Start allows the wardrobe again when the main screen is next loaded.
void ScreenSetup::ForbidWardrobe() const {
    if (DinoController* thrower = dino.get()) thrower->canOpenCostumes = false;
}

// ---- Creation and start -------------------------------------------------------------------------

void ScreenSetup::Awake() {
    // The game manager lives for the whole run; the first main screen of the run makes it.
    if (!GameManagerSingleton::instance && !gameManager.empty()) runtime().Instantiate(gameManager);
    // The template check skips a build that has no such manager, and the search by name keeps a
    // reload of the screen from making a second one while the first still exists.
    if (!achievementManager.empty() && runtime().HasTemplate(achievementManager) && !runtime().Find(achievementManager)) {
        runtime().Instantiate(achievementManager);
    }
    SetActive(shadowOverlay, false);
    // Read only after the manager may have been made above; the other methods use this handle and
    // accept that it can be empty.
    manager = GameManagerSingleton::instance;

    // The game over screen can be inactive, which an ordinary search may miss. If none is found,
    // the object assigned by the screen's builder stays.
    if (engine::GameObject* screen = runtime().FindIncludingInactive("GameOver")) gameOver = screen;
    // Only the drawing is switched off. The objects stay as they are, so their components can
    // still be reached, as Start does with the heads-up display.
    if (engine::Canvas* canvas = CanvasOf(gameOver)) canvas->enabled = false;
    if (engine::Canvas* canvas = CanvasOf(HUD)) canvas->enabled = false;
}

void ScreenSetup::Start() {
    // The picture must be chosen before it is sized, because the scale comes from the sprite's own
    // size. The placement at the end of this method in turn needs the final scale.
    SetBackgroundImage();
    setBackgroundSize();

    isGamePlay = false;
    GameManagerSingleton* gm = manager.get();
    if (gm) gm->InitGameProperties();
    if (HudController* hud = Hud()) hud->triggerGameOver = false;

    // A level of zero or less becomes 1, and is stored so that the preference agrees with the
    // manager.
    if (gm && gm->level <= 0) {
        gm->level = 1;
        Prefs().SetInt(ConstVars::kLevelPlayed, 1);
    }

    if (engine::GameObject* best = runtime().FindIncludingInactive("BestScore")) {
        if (auto* image = best->GetComponent<engine::UIImage>()) image->enabled = false;
    }
    SetActive(switchCans, false);
    SetTutorialMessageShown(false);

    if (DinoController* thrower = dino.get()) {
        thrower->PlayDinoWalk();
        // On the menu the thrower is the wardrobe's shortcut; a game or another overlay forbids it.
        thrower->canOpenCostumes = true;
    }

    setCoinText();
    if (SoundManager* sound = Sound()) sound->PlayMenuMusic();

    // The world picture stands on the view's lower-left corner.
    if (const engine::Camera* camera = engine::Camera::main(runtime())) {
        if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) {
            const engine::Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
            // The position is the picture's centre, so half its drawn size is added to the corner.
            // With the corner at (-3.6, -6.4) and a picture of 7.2 by 11.52, the centre lands at
            // (0, -0.64).
            const engine::Vector2 drawn = picture->WorldSize();
            transform().SetPosition({corner.x + drawn.x * 0.5f, corner.y + drawn.y * 0.5f, 0.0f});
        }
    }
}

// ---- Every frame ----------------------------------------------------------------------------------

void ScreenSetup::Update() {
    const float dt = time().deltaTime;
    if (isTextCountdown) {
        textTime -= dt;
        // When the message's time is up, the shade and the message go and the thrower may throw
        // again, all in the same frame. Clearing the flag keeps this from running twice.
        if (textTime < 0.0f) {
            SetActive(shadowOverlay, false);
            isTextCountdown = false;
            SetTutorialMessageShown(false);
            if (DinoController* thrower = dino.get()) thrower->canThrowGarbage = true;
        }
    }

    if (isMultiplierActive) {
        multiplierTimer -= dt;
        if (multiplierTimer < 0.0f) ActivateMultiplier(false);
    }

    GameManagerSingleton* gm = manager.get();
    // The request waits while a game is being played, since the flag stays set until the menu is
    // back. It is cleared before the popups are shown, so one request shows them once.
    if (gm && gm->showPopsAfterSplash && !isGamePlay) {
        gm->showPopsAfterSplash = false;
        ShowPopupsAfterSplash();
    }
}

void ScreenSetup::LateUpdate() {
    // The tint is written again each frame, after the updates, so that it wins over a colour set
    // earlier in the frame.
    if (!isRecycleBackground) return;
    if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->color = kRecycleTint;
}

// ---- World picture, sky and monument -----------------------------------------------------------------

void ScreenSetup::SetBackgroundImage() {
    // The world's name decides both the picture and whether the monument is shown, so the two
    // change together.
    const std::string world = PlayerState::SelectedWorld();
    const engine::Sprite picture = SpriteFromTexture::SpriteFromTexture2D(runtime(), world);
    ChangeBackground(picture, PlayerState::SelectedSky());
    CheckForRushmore(world);
}

void ScreenSetup::setBackgroundSize() {
    auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::main(runtime());
    // Back to plain scale first, so that an early return below leaves the picture at its natural
    // size and not at an old scale.
    transform().localScale = {1.0f, 1.0f};
    if (!picture || !picture->sprite.valid() || !camera || runtime().screenHeight() <= 0) return;
    const engine::Vector2 size = picture->sprite.worldSize();
    const float halfHeight = camera->orthographicSize;
    const float width = static_cast<float>(runtime().screenWidth());
    const float height = static_cast<float>(runtime().screenHeight());
    // Stretches the picture to the view, each axis on its own. For a half height of 6.4 on a 1080
    // by 1920 screen the view is 7.2 by 12.8 units, so a 7.2 by 12.8 picture gets scale 1 by 1. At
    // 1080 by 2400 the view is 5.76 wide and the horizontal scale is 0.8.
    engine::Vector2 scale{2.0f * halfHeight / height * width / size.x, 2.0f * halfHeight / size.y};
    // Below this aspect the picture covers only nine tenths of the height. Start stands it on the
    // bottom edge, so the gap is left at the top, where the sky shows.
    if (ConstVars::ScaleFactor() < ConstVars::longScreenAspect) scale.y *= 0.9f;
    transform().localScale = scale;
}

// Swaps the world picture on this object and the sky on the tagged one. Sky numbers count from 1:
// with four pictures, 3 gives index 2, anything below 1 gives the first without a warning, and 5
// gives index 4, which is past the end and falls back to the first with one.
void ScreenSetup::ChangeBackground(const engine::Sprite& back, int sky) {
    if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->sprite = back;
    engine::GameObject* skyObject = runtime().FindWithTag("SkyBackground");
    if (!skyObject || skyBacks.empty()) return;
    // A sky number from an older version of the catalogue must not index past the pictures.
    std::size_t index = sky >= 1 ? static_cast<std::size_t>(sky - 1) : 0;
    if (index >= skyBacks.size()) {
        engine::Log::Warning("sky " + std::to_string(sky) + " is unknown; showing the first one");
        index = 0;
    }
    if (auto* picture = skyObject->GetComponent<engine::SpriteRenderer>()) picture->SetSprite(skyBacks[index]);
}

void ScreenSetup::HideRushmore(bool hide) {
    if (RushmoreFaces* faces = rushmore.get()) {
        faces->gameObject().SetActive(!hide);
        faces->HideSmoke(!hide);
        if (ConstVars::ScaleFactor() < ConstVars::longScreenAspect) faces->AdjusteSmokePositionForLongScreens();
    }
    // Clouds and monument take turns: the emitter runs only when the monument is hidden. This and
    // the flag are set even if the monument object is missing.
    SetActive(cloudEmitter, hide);
    isRushmoreActive = !hide;
}

// The name is searched for the world's part, so a path such as "Worlds/world1" matches too and
// shows the monument.
void ScreenSetup::CheckForRushmore(const std::string& name) { HideRushmore(name.find("world1") == std::string::npos); }

void ScreenSetup::setCoinText() {
    if (engine::UIText* text = coinText.get()) text->text = std::to_string(CoinWallet::OwnedCoins());
}

// ---- Popups after the splash ------------------------------------------------------------------------------

void ScreenSetup::ShowPopupsAfterSplash() {
    // The three checks are independent. Each tests its own conditions, and the result of
    // firstPopups does not hold back the rating popup.
    checkDaily();
    firstPopups();
    rateAppPopup();
}

void ScreenSetup::checkDaily() {
    if (auto* daily = runtime().FindComponent<DailyReward>()) daily->checkDailyReward([](bool) {});
}

// Returns true only when the bonus popup was shown in this call. The play count must be in range
// and the stored key still 0.
bool ScreenSetup::firstPopups() {
    auto& prefs = Prefs();
    const int plays = prefs.GetInt(ConstVars::kNumberOfPlays);
    if (plays < kFirstBonusFromPlays || plays > kFirstBonusToPlays || prefs.GetInt(kFirstBonusPopupKey) != 0) return false;
    MainMenu* menu = mainMenu ? mainMenu->GetComponent<MainMenu>() : nullptr;
    // The bonus is granted once: keep it for a build that can show its popup.
    if (!menu || !menu->CanShowCoinPopup()) return false;
    // Stored before the popup opens, so the bonus is not offered again even if the game closes
    // while it is showing.
    prefs.SetInt(kFirstBonusPopupKey, 1);
    // The first gift is ready at once.
    if (TimedGiftController* gift = TimedGiftController::Find(runtime())) gift->SetTimer(0.0f);
    menu->EnableGiftButton(true);
    menu->showCoinPopup();
    return true;
}

void ScreenSetup::rateAppPopup() {
    auto& prefs = Prefs();
    // Asks only after level 2 is unlocked, and once: the dismiss key is stored as the popup is
    // made, whatever the player answers.
    if (prefs.GetInt(ConstVars::kLevel2Unlocked) == 0 || prefs.GetInt(ConstVars::kRatePopupDismiss) != 0) return;
    // Checked before the key is stored, so a build without the popup does not use up the one
    // request.
    if (ratePopup.empty() || !runtime().HasTemplate(ratePopup)) return;
    prefs.SetInt(ConstVars::kRatePopupDismiss, 1);
    runtime().Instantiate(ratePopup);
}

// ---- Menu buttons -----------------------------------------------------------------------------------------

void ScreenSetup::storeButtonPressed() {
    UsageEvents::Record("mainMenuOutfitButtonPressed");
    // The toggle comes before the splash check, so an open store can be closed even while the
    // splash is up; only opening is refused then.
    if (CloseIfOpen("storeMenu")) return;
    GameManagerSingleton* gm = manager.get();
    if (gm && gm->splashScreen) return;
    PlayButtonSound();
    // One menu at a time: the others close before this one opens.
    DestroyTagged({"OtherGamesMenu", "OptionsMenu"});
    if (!storeMenu.empty() && runtime().HasTemplate(storeMenu)) runtime().Instantiate(storeMenu);
}

void ScreenSetup::optionsButtonPressed() {
    UsageEvents::Record("mainMenuSettingsButtonPressed");
    if (CloseIfOpen("OptionsMenu")) return;
    GameManagerSingleton* gm = manager.get();
    if (gm && gm->splashScreen) return;
    PlayButtonSound();
    DestroyTagged({"OtherGamesMenu", "storeMenu"});
    ForbidWardrobe();
    if (!optionsMenu.empty() && runtime().HasTemplate(optionsMenu)) runtime().Instantiate(optionsMenu);
}

// Unlike the store and options buttons, this one records no usage event and does not look at the
// splash.
void ScreenSetup::moreButtonPressed() {
    if (CloseIfOpen("OtherGamesMenu")) return;
    PlayButtonSound();
    DestroyTagged({"OptionsMenu", "storeMenu"});
    if (!otherGamesMenu.empty() && runtime().HasTemplate(otherGamesMenu)) runtime().Instantiate(otherGamesMenu);
}

void ScreenSetup::giftButtonPressed() {
    GameManagerSingleton* gm = manager.get();
    // Tested before the event is recorded, so a press refused during the splash is not counted.
    // The store and options buttons record every press.
    if (gm && gm->splashScreen) return;
    UsageEvents::Record("mainMenuGiftButtonPressed");
    PlayButtonSound();
    DestroyTagged({"OptionsMenu", "storeMenu"});
    ForbidWardrobe();
    if (!giftScreen.empty() && runtime().HasTemplate(giftScreen)) runtime().Instantiate(giftScreen);
}

void ScreenSetup::EcoButtonPressed() {
    GameManagerSingleton* gm = manager.get();
    if (gm && gm->splashScreen) return;
    PlayButtonSound();
    if (runtime().HasTemplate(ecoPopup)) runtime().Instantiate(ecoPopup);
}

void ScreenSetup::levelButtonPressed() {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    // Steps 1, 2, 3 and back to 1. A value outside that range, such as 0 or 7, also becomes 1.
    gm->level = gm->level >= 3 || gm->level < 1 ? 1 : gm->level + 1;
    // Stored at once, under the same key that Start uses when it corrects the level.
    Prefs().SetInt(ConstVars::kLevelPlayed, gm->level);
    if (engine::UIText* text = levelButton.get()) text->text = "Level " + std::to_string(gm->level);
}
