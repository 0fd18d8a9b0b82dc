#pragma once

#include <functional>

/// What became of a rewarded video the player asked for.
enum class RewardedVideoResult { Finished, Skipped, Failed };

/// The outside service that plays a rewarded video when the player asks for one. Until one is
/// attached no video is ever ready, and a request answers Failed at once, so every caller must work
/// with both answers.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual bool IsReady() = 0;
    /// Plays a video; onResult gets the result on the game thread, now or later.
    virtual void Show(std::function<void(RewardedVideoResult)> onResult) = 0;

    /// The attached service, or the one that is never ready.
    static RewardedVideoService& Current();
    /// Attaches a service for the rest of the run (not owned); null detaches it.
    static void Attach(RewardedVideoService* service);
    static bool IsAttached();
};

/// No video service: never ready, every request fails.
class NoRewardedVideo : public RewardedVideoService {
public:
    bool IsReady() override { return false; }
    void Show(std::function<void(RewardedVideoResult)> onResult) override {
        if (onResult) onResult(RewardedVideoResult::Failed);
    }
};
