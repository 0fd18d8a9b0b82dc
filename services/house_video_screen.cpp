/*
 * Plays one video over the whole game and answers its owner exactly once. Start opens the player
 * and connects its picture to the surface; Update then advances the video, decides which button is
 * visible and notices failure. Each ending, whether a button, the back key, an error or the
 * destruction of the object, goes through Report, which releases the player before it calls
 * onResult. The owner must set videoFile before Start runs.
 */
#include "services/house_video_screen.h"

#include "canvas/canvas_parts.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "platform/services/platform_services.h"
#include "platform/video/video_player.h"
#include "services/video_surface_fit.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Above every screen of the game, the introduction video included: an ad covers all.
constexpr int kHouseVideoOrder = 95;

// A handle that is empty or whose object is gone is passed over, so callers need not check.
void SetActive(const ObjectHandle& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

bool IsActive(const ObjectHandle& object) {
    const GameObject* o = object.get();
    return o && o->activeSelf();
}

GameObject* BuildHouseVideo(Runtime& rt) {
    auto& screen = rt.CreateObject(kHouseVideoPrefab);
    MakeCanvas(screen, kHouseVideoOrder);
    Transform& root = screen.transform;
    // The backdrop blocks touches: nothing under the video may be pressed while it plays.
    UIImage* surface = BuildVideoBackdropAndSurface(rt, root, "HouseVideoSurface");

    auto* video = screen.AddComponent<HouseVideoScreen>();
    video->videoSurface = surface;
    // The button callbacks go through this handle, so a press after the component is gone has no
    // effect.
    ComponentHandle<HouseVideoScreen> handle = video;
    auto* skip = Button(rt, root, "HouseVideoSkipButton", "Video/skip_button", kTopRight, {-220.0f, -120.0f},
                        {360.0f, 150.0f}, [handle] {
                            if (HouseVideoScreen* v = handle.get()) v->skipButtonPressed();
                        });
    LocalizedLabel(rt, skip->gameObject().transform, "Label", "skip", {-40.0f, 4.0f}, {210.0f, 90.0f}, 56.0f, kPaper);
    auto* close = Button(rt, root, "HouseVideoCloseButton", "Video/close_button", kTopRight, {-120.0f, -120.0f},
                         {150.0f, 150.0f}, [handle] {
                             if (HouseVideoScreen* v = handle.get()) v->closeButtonPressed();
                         });
    video->skipButton = &skip->gameObject();
    video->closeButton = &close->gameObject();
    return &screen;
}

} // namespace

// Constructor and destructor are defined here because the header only declares VideoPlayer, and
// the unique_ptr member needs the full type to delete it.
HouseVideoScreen::HouseVideoScreen() = default;
HouseVideoScreen::~HouseVideoScreen() = default;

void RegisterHouseVideoPrefab(Runtime& runtime) { runtime.RegisterTemplate(kHouseVideoPrefab, BuildHouseVideo); }

void HouseVideoScreen::Start() {
    // Both buttons start hidden, and Update shows them when their time comes.
    SetActive(skipButton, false);
    SetActive(closeButton, false);
    // Without a factory player_ stays null, and the first Update reports the failure; Start itself
    // never answers the owner.
    if (platform::VideoPlayerFactory* videos = platform::PlatformServices::Current().video) {
        player_ = videos->Create();
        player_->Open(videoFile);
        player_->Play();
    }
    if (UIImage* surface = videoSurface.get()) surface->stream = player_ ? player_->picture() : nullptr;
    FitSurface();
}

// The size is stored before the early return, so Update calls this again only when the screen's
// size differs from the last one seen.
void HouseVideoScreen::FitSurface() {
    screenWidth_ = runtime().screenWidth();
    screenHeight_ = runtime().screenHeight();
    UIImage* surface = videoSurface.get();
    if (!surface || screenWidth_ <= 0 || screenHeight_ <= 0) return;
    auto* rect = surface->gameObject().GetComponent<RectTransform>();
    if (rect) FitVideoSurface(runtime(), *rect, player_.get(), kDefaultAspect);
}

void HouseVideoScreen::Update() {
    // Report has reset the player by this point, so nothing below may run again.
    if (reported_) return;
    if (!player_ || player_->failed()) {
        Report(RewardedVideoResult::Failed, true);
        return;
    }
    if (input().backPressed()) {
        // Back does what the button on the screen would; before the skip button shows it does nothing.
        if (IsActive(closeButton)) {
            closeButtonPressed();
        } else if (IsActive(skipButton)) {
            skipButtonPressed();
        }
        // Needed after a press, because Report has then released player_, which the lines below
        // use. If neither button was visible, the video just misses this one update.
        return;
    }
    if (runtime().screenWidth() != screenWidth_ || runtime().screenHeight() != screenHeight_) FitSurface();
    // The game clock may stand still behind the video; the video keeps the real time.
    player_->Update(time().unscaledDeltaTime);
    const bool atEnd = player_->state() == platform::VideoPlayer::State::AtEnd;
    SetActive(closeButton, atEnd);
    // The limit is 5.0 * 1000 = 5000 ms of playback position, not of time since the screen opened,
    // so a video that stalls delays the button. At the end the close button takes over, so the two
    // are never shown together.
    SetActive(skipButton, !atEnd && player_->positionMs() >= static_cast<long long>(kSkipAfterSeconds * 1000.0f));
}

void HouseVideoScreen::skipButtonPressed() {
    // The button's visibility is the permission: a call before the skip time, or after the end,
    // changes nothing.
    if (IsActive(skipButton)) Report(RewardedVideoResult::Skipped, true);
}

void HouseVideoScreen::closeButtonPressed() {
    if (IsActive(closeButton)) Report(RewardedVideoResult::Finished, true);
}

// Releases the player, optionally removes the screen, then answers. removeScreen is false when the
// object is already being destroyed.
void HouseVideoScreen::Report(RewardedVideoResult result, bool removeScreen) {
    // Destroying the screen below leads to OnDestroy, which reports Failed; this flag keeps that
    // second report from reaching the owner after a Finished or Skipped.
    if (reported_) return;
    reported_ = true;
    // The surface shows the player's own picture, so it has to let go of it before the player is
    // deleted.
    if (UIImage* surface = videoSurface.get()) surface->stream = nullptr;
    if (player_) {
        player_->SetScreenRect(0.0f, 0.0f, 0.0f, 0.0f, false);
        player_->Stop();
        player_->Unload();
        player_.reset();
    }
    if (removeScreen) {
        gameObject().SetActive(false);
        gameObject().Destroy();
    }
    // Last: the answer may open other screens, or ask for the next video.
    auto callback = std::move(onResult);
    // A moved-from function has no guaranteed content, so it is emptied explicitly. The callback
    // then runs from the local copy and does not depend on this component's member.
    onResult = nullptr;
    if (callback) callback(result);
}

void HouseVideoScreen::OnDestroy() {
    // Torn down with the screen under it before it ended: nothing was watched.
    Report(RewardedVideoResult::Failed, false);
}
