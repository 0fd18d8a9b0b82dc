#pragma once

#include "engine/core/component.h"

#include <memory>
#include <string>

namespace engine {
class UIImage;
class UIText;
} // namespace engine

namespace platform {
class VideoPlayer;
}

/// The introduction video, full screen with two captions timed by the playback position. On the
/// first run only the skip button shows and skipping starts the first game; opened again from the
/// menu only the back button shows and closing it starts nothing.
class TutorialVideoScreen : public engine::Component {
public:
    static constexpr const char* kVideoFile = "Video/intro.webm";
    /// Width over height of the video when the player cannot tell (headless, before the first frame).
    static constexpr float kDefaultAspect = 9.0f / 16.0f;

    engine::ComponentHandle<engine::UIImage> videoSurface;
    engine::ObjectHandle skipButton;
    engine::ObjectHandle backButton;
    engine::ObjectHandle group;
    engine::ObjectHandle swipe;
    engine::ComponentHandle<engine::UIText> groupText;
    engine::ComponentHandle<engine::UIText> swipeText;
    std::string videoFile = kVideoFile;
    /// The screen size the surface was last fitted to.
    int screenWidth = 0;
    int screenHeight = 0;

    TutorialVideoScreen();
    ~TutorialVideoScreen() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Bound to both the skip and the back button.
    void skipButtonPressed();

    platform::VideoPlayer* player() const { return player_.get(); }
    /// The caption state for a playback position, from the state before it: captions show and hide
    /// in fixed windows and keep their state in between.
    static void CaptionsAt(long long positionMs, bool& groupShown, bool& swipeShown);

private:
    void FitSurface();
    void ReleasePlayer();
    std::unique_ptr<platform::VideoPlayer> player_;
    bool closed_ = false;
};
