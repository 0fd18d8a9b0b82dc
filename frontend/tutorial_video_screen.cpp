/*
 * Plays the introduction video and shows its captions by playback position. Start opens the
 * player, picks the one button that fits the run and hides both captions; Update then advances the
 * player and derives the captions from its position. Both buttons and the back key end in
 * skipButtonPressed, which closes once, and OnDestroy cleans up when the screen goes away without
 * it. The game manager's tutoVideo flag is set in Start and cleared on either way out.
 */
#include "frontend/tutorial_video_screen.h"

#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "services/video_surface_fit.h"
#include "frontend/custom_splash.h"
#include "frontend/main_menu.h"
#include "platform/services/platform_services.h"
#include "platform/video/video_player.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"

#include <algorithm>

namespace {

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

bool IsActive(const engine::ObjectHandle& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// Positive y points up, so a shift of 100 takes a y of -120 to -220.
void MoveDown(const engine::ObjectHandle& object, float by) {
    engine::GameObject* o = object.get();
    if (!o) return;
    if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->anchoredPosition = rect->anchoredPosition + engine::Vector2{0.0f, -by};
}

// Without a localization manager the key itself is shown.
std::string Text(const char* key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

} // namespace

// Constructor and destructor are defined here because the header only declares VideoPlayer, and
// the unique_ptr needs the full type to delete it.
TutorialVideoScreen::TutorialVideoScreen() = default;
TutorialVideoScreen::~TutorialVideoScreen() = default;

void TutorialVideoScreen::Start() {
    // Without a video service the screen still opens: the surface stays without a stream, the
    // captions stay hidden and the buttons work.
    if (platform::VideoPlayerFactory* videos = platform::PlatformServices::Current().video) {
        player_ = videos->Create();
        player_->Open(videoFile);
        player_->Play();
    }
    if (engine::UIImage* surface = videoSurface.get()) surface->stream = player_ ? player_->picture() : nullptr;
    FitSurface();

    const bool firstRun = StoredPreferences::Store().GetInt(CustomSplash::kFirstTimeKey) == 0;
    SetActive(firstRun ? backButton : skipButton, false);
    if (ConstVars::ScaleFactor() < ConstVars::kNarrowScreenAspect) {
        MoveDown(skipButton, MainMenu::kLongScreenShift);
        MoveDown(backButton, MainMenu::kLongScreenShift);
    }
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->tutoVideo = true;
    if (engine::UIText* text = groupText.get()) text->text = Text("tuto_group");
    if (engine::UIText* text = swipeText.get()) text->text = Text("tuto_swipe");
    SetActive(group, false);
    SetActive(swipe, false);
}

void TutorialVideoScreen::FitSurface() {
    // The size is noted before the checks, so Update comes back here only when the size changes
    // again and not every frame.
    screenWidth = runtime().screenWidth();
    screenHeight = runtime().screenHeight();
    engine::UIImage* surface = videoSurface.get();
    if (!surface || screenWidth <= 0 || screenHeight <= 0) return;
    auto* rect = surface->gameObject().GetComponent<engine::RectTransform>();
    if (rect) FitVideoSurface(runtime(), *rect, player_.get(), kDefaultAspect);
}

void TutorialVideoScreen::CaptionsAt(long long p, bool& groupShown, bool& swipeShown) {
    // For example, 7200 shows the group caption, 8000 leaves it on and 10100 hides it; 11600 shows
    // the swipe caption, and any position from 14000 on hides it.
    if (p >= 7000 && p <= 7499) {
        groupShown = true;
    } else if (p >= 10000 && p <= 10499) {
        groupShown = false;
    }
    if (p >= 11500 && p <= 11999) {
        swipeShown = true;
    } else if (p >= 14000) {
        swipeShown = false;
    }
}

void TutorialVideoScreen::Update() {
    if (closed_) return;
    if (input().backPressed()) {
        skipButtonPressed();
        return;
    }
    if (runtime().screenWidth() != screenWidth || runtime().screenHeight() != screenHeight) FitSurface();
    if (!player_) return;
    // Unscaled time keeps the video at its real speed when the game clock is slowed or stopped.
    player_->Update(time().unscaledDeltaTime);
    using State = platform::VideoPlayer::State;
    const State state = player_->state();
    if (state != State::Playing && state != State::Paused && state != State::AtEnd) return;
    bool groupShown = IsActive(group);
    bool swipeShown = IsActive(swipe);
    CaptionsAt(player_->positionMs(), groupShown, swipeShown);
    SetActive(group, groupShown);
    SetActive(swipe, swipeShown);
}

void TutorialVideoScreen::skipButtonPressed() {
    if (closed_) return;
    // Set before anything else, so that a second press, or a back key in a later Update, cannot
    // start the game twice.
    closed_ = true;
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    auto& prefs = StoredPreferences::Store();
    // The key is still 0 only on the first run. It is written before the game starts, so later
    // openings take the plain closing path.
    if (prefs.GetInt(CustomSplash::kFirstTimeKey) == 0) {
        if (gm) gm->tutoVideoSkip = true;
        prefs.SetInt(CustomSplash::kFirstTimeKey, 1);
        if (auto* screen = MainScreenComponent<ScreenSetup>(runtime())) screen->playButtonPressed();
    }
    ReleasePlayer();
    gameObject().SetActive(false);
    if (gm) gm->tutoVideo = false;
    gameObject().Destroy();
}

void TutorialVideoScreen::ReleasePlayer() {
    // The surface lets go of the picture before the player behind it is stopped and deleted.
    // Calling this twice is harmless, as OnDestroy does after a normal close: the second call
    // finds no player.
    if (engine::UIImage* surface = videoSurface.get()) surface->stream = nullptr;
    if (!player_) return;
    player_->Stop();
    player_->Unload();
    player_.reset();
}

void TutorialVideoScreen::OnDestroy() {
    // Closed some other way (the screen was torn down): no video may keep playing over the next one.
    ReleasePlayer();
    if (!closed_) {
        if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->tutoVideo = false;
    }
}
