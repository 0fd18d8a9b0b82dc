/*
 * Holds one pointer to the attached service and hands out a static never-ready one while that is
 * null.
 */
#include "services/rewarded_video_service.h"

namespace {
RewardedVideoService* attached = nullptr;
}

RewardedVideoService& RewardedVideoService::Current() {
    static NoRewardedVideo none;
    return attached ? *attached : none;
}

void RewardedVideoService::Attach(RewardedVideoService* service) { attached = service; }

bool RewardedVideoService::IsAttached() { return attached != nullptr; }
