#pragma once

#include "services/rewarded_video_service.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

/// The rewarded videos of desktop and web builds, which have no ad network: our own short videos,
/// played full screen over the game by the house video screen. The player may skip after a few
/// seconds and closes it at the end; only a video watched to its end counts as finished.
class HouseVideoAdService : public RewardedVideoService {
public:
    struct Settings {
        /// Names this game to the service; a house service only logs it.
        std::string gameId;
        std::string placement;
        /// Content-store paths, shown in turn.
        std::vector<std::string> videos;
    };

    /// The "videoAds" object of the settings document; empty settings (never ready) when it has none.
    static Settings FromSettingsDocument(const std::string& json);

    HouseVideoAdService(engine::Runtime& runtime, Settings settings);

    /// A video is ready when there are videos and a player to show them, and none is showing.
    bool IsReady() override;
    /// Not ready: answers Failed at once.
    void Show(std::function<void(RewardedVideoResult)> onResult) override;

    const Settings& settings() const { return settings_; }
    bool showing() const { return showing_; }

private:
    engine::Runtime& runtime_;
    Settings settings_;
    std::size_t next_ = 0;
    bool showing_ = false;
};
