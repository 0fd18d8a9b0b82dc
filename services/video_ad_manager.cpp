/*
 * Starts rewarded videos and turns their results into a continued game or coins. Each request
 * leaves a callback with the video service, which passes the result on to the matching handler. A
 * continue works through the game-over menu, whether or not the video was finished; coins go
 * through the gift dumpster when there is one, and straight to the wallet otherwise.
 */
#include "services/video_ad_manager.h"

#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "flow/game_over_menu.h"
#include "progression/coin_wallet.h"
#include "progression/gift_dumpster.h"
#include "progression/saturating_add.h"

VideoAdManager* VideoAdManager::Find(engine::Runtime& runtime) {
    engine::GameObject* object = runtime.Find(kObjectName);
    return object ? object->GetComponent<VideoAdManager>() : nullptr;
}

bool VideoAdManager::isAdvertisementReady() const { return RewardedVideoService::Current().IsReady(); }

void VideoAdManager::ShowAd() {
    // The callback holds a handle instead of a bare pointer: if the manager is gone when the video
    // ends, the handle gives null and the result is dropped.
    engine::ComponentHandle<VideoAdManager> self = this;
    RewardedVideoService::Current().Show([self](RewardedVideoResult result) {
        if (VideoAdManager* manager = self.get()) manager->HandleShowResult(result);
    });
}

void VideoAdManager::ShowAdForCoins() {
    engine::ComponentHandle<VideoAdManager> self = this;
    RewardedVideoService::Current().Show([self](RewardedVideoResult result) {
        if (VideoAdManager* manager = self.get()) manager->HandleAdsForCoinsResult(result);
    });
}

void VideoAdManager::HandleShowResult(RewardedVideoResult result) {
    GameOverMenu* menu = gameOverMenu.get();
    if (!menu) return;
    if (result != RewardedVideoResult::Finished) {
        // The game-over screen hid itself for the video; left hidden, the player would face an
        // empty play field with no way on.
        menu->continueVideoNotWatched();
        return;
    }
    menu->retryCurrentGame(true);
    // Freezes the game that the retry has just resumed; the countdown, if its template is
    // registered, is created while time stands still.
    runtime().time().timeScale = 0.0f;
    if (!pauseHold.empty() && runtime().HasTemplate(pauseHold)) runtime().Instantiate(pauseHold);
}

void VideoAdManager::HandleAdsForCoinsResult(RewardedVideoResult result) {
    if (result != RewardedVideoResult::Finished) return;
    const int owned = CoinWallet::OwnedCoins();
    engine::GameObject* object = runtime().Find("GiftDumpster");
    GiftDumpster* dumpster = object ? object->GetComponent<GiftDumpster>() : nullptr;
    if (!dumpster) {
        // The screen was closed while the video played: the coins were still earned.
        CoinWallet::AddCoins(GiftDumpster::coinBonus);
        return;
    }
    // SaveCoins is given the new total, not the bonus, so the sum is made here.
    dumpster->SaveCoins(SaturatingAdd(owned, GiftDumpster::coinBonus));
    dumpster->showCoinBonus(GiftDumpster::coinBonus);
}
