/*
 * Reads the video settings, decides whether a video can be shown and shows one by instantiating
 * the house video screen. Show gives the screen its file and wraps the caller's callback, so that
 * the screen's result also clears showing_. IsReady refuses while showing_ is set, which keeps it
 * to one video at a time.
 */
#include "services/house_video_ad_service.h"

#include "engine/core/runtime.h"
#include "platform/services/platform_services.h"
#include "services/house_video_screen.h"

#include <nlohmann/json.hpp>

HouseVideoAdService::Settings HouseVideoAdService::FromSettingsDocument(const std::string& json) {
    Settings settings;
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("videoAds") || !document["videoAds"].is_object()) return settings;
    const auto& ads = document["videoAds"];
    // An absent key yields a null value here, which is not a string, so the setting stays empty
    // and the lookup in the second half is reached only when the key exists.
    if (ads.value("gameId", nlohmann::json()).is_string()) settings.gameId = ads["gameId"].get<std::string>();
    if (ads.value("placement", nlohmann::json()).is_string()) settings.placement = ads["placement"].get<std::string>();
    if (ads.contains("videos") && ads["videos"].is_array()) {
        for (const auto& video : ads["videos"]) {
            if (video.is_string() && !video.get<std::string>().empty()) settings.videos.push_back(video.get<std::string>());
        }
    }
    return settings;
}

HouseVideoAdService::HouseVideoAdService(engine::Runtime& runtime, Settings settings)
    : runtime_(runtime), settings_(std::move(settings)) {}

bool HouseVideoAdService::IsReady() {
    return !showing_ && !settings_.placement.empty() && !settings_.videos.empty() &&
           platform::PlatformServices::Current().video != nullptr && runtime_.HasTemplate(kHouseVideoPrefab);
}

void HouseVideoAdService::Show(std::function<void(RewardedVideoResult)> onResult) {
    if (!IsReady()) {
        if (onResult) onResult(RewardedVideoResult::Failed);
        return;
    }
    engine::GameObject* screen = runtime_.Instantiate(kHouseVideoPrefab);
    HouseVideoScreen* video = screen ? screen->GetComponent<HouseVideoScreen>() : nullptr;
    // Nothing has been marked as showing yet, so after this failure a later call can try again.
    if (!video) {
        if (onResult) onResult(RewardedVideoResult::Failed);
        return;
    }
    showing_ = true;
    // The screen opens videoFile in its Start, so the file must be set before that runs. The
    // counter only grows and is wrapped on use: with three videos, the fourth showing has next_ at
    // 3 and takes index 0. IsReady has already ruled out an empty list.
    video->videoFile = settings_.videos[next_ % settings_.videos.size()];
    ++next_;
    // The flag is cleared before the caller is answered, so the callback may ask for the next
    // video straight away. The callback holds this service's pointer, so the service must outlive
    // the screen.
    video->onResult = [this, onResult = std::move(onResult)](RewardedVideoResult result) {
        showing_ = false;
        if (onResult) onResult(result);
    };
}
