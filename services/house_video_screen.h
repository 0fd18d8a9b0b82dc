#pragma once

#include "engine/core/component.h"
#include "services/rewarded_video_service.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Runtime;
class UIImage;
} // namespace engine

namespace platform {
class VideoPlayer;
}

inline constexpr const char* kHouseVideoPrefab = "HouseVideo";

/// One house video full screen over everything: the skip button comes after kSkipAfterSeconds, the
/// close button at the end. Reports once (finished, skipped, or failed when the video cannot be
/// read or the screen goes away unfinished) and then removes itself.
class HouseVideoScreen : public engine::Component {
public:
    static constexpr float kSkipAfterSeconds = 5.0f;
    /// Width over height when the player cannot tell (headless, before the first frame).
    static constexpr float kDefaultAspect = 9.0f / 16.0f;

    engine::ComponentHandle<engine::UIImage> videoSurface;
    engine::ObjectHandle skipButton;
    engine::ObjectHandle closeButton;
    std::string videoFile;
    std::function<void(RewardedVideoResult)> onResult;

    HouseVideoScreen();
    ~HouseVideoScreen() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void skipButtonPressed();
    void closeButtonPressed();

    platform::VideoPlayer* player() const { return player_.get(); }

private:
    void FitSurface();
    void Report(RewardedVideoResult result, bool removeScreen);
    std::unique_ptr<platform::VideoPlayer> player_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool reported_ = false;
};

/// Registers the house video screen's template.
void RegisterHouseVideoPrefab(engine::Runtime& runtime);
