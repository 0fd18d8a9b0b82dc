#pragma once

#include "engine/core/component.h"
#include "services/rewarded_video_service.h"

#include <string>

namespace engine {
class Runtime;
}

class GameOverMenu;

/// Pays for the rewarded videos the player asks for: the continue of the game-over screen and the
/// coin video of the gift dumpster. Lives on the main screen (the object named "AdManager") and keeps
/// nothing between videos; the video service itself outlives it.
class VideoAdManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "AdManager";
    static constexpr const char* kDefaultPlacement = "rewardedVideo";

    std::string placementId = kDefaultPlacement;
    engine::ComponentHandle<GameOverMenu> gameOverMenu;
    /// Template of the resume countdown that follows a watched continue.
    std::string pauseHold;

    /// The manager of the open main screen, or null.
    static VideoAdManager* Find(engine::Runtime& runtime);

    bool isAdvertisementReady() const;
    /// Only ever called from a button the player pressed.
    void ShowAd();
    void ShowAdForCoins();

    void HandleShowResult(RewardedVideoResult result);
    void HandleAdsForCoinsResult(RewardedVideoResult result);
};
