// What the wardrobe's buttons do: wear a costume, use or buy a world or power-up, share a costume's
// picture, and close the overlay the way it was opened.
#include "catalogue/create_profile.h"

#include "catalogue/sprite_from_texture.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_wallet.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/share_sheet.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

namespace {

ScreenSetup* MainScreenController(engine::Runtime& rt) { return MainScreenComponent<ScreenSetup>(rt); }

} // namespace

// ---- The main button --------------------------------------------------------------------------------------

void CreateProfile::useButtonPressed() {
    DinoController* thrower = runtime().FindComponent<DinoController>();
    const CostumeModel* record = RecordOfItem(index);
    switch (sectionIndex) {
    case costumes:
        if (index <= 1) {
            const CostumeModel standard(DinoController::kDefaultCostumeIdle, DinoController::kDefaultCostumeJump);
            if (thrower) thrower->setCostumeFrames(&standard);
            StoredPreferences::Store().SetInt(selectedCostumeIndexKey, 0);
            UsageEvents::Record("outfitUseButtonPressed Default outfit");
            useButtonDismissScroll();
            return;
        }
        // The button is hidden for a costume not yet earned; the handler must not dress it either.
        if (!record || !PlayerState::IsCostumeUnlocked(record->id)) return;
        if (thrower) thrower->setCostumeFrames(record);
        UsageEvents::Record("outfitUseButtonPressed " + record->name);
        StoredPreferences::Store().SetInt(selectedCostumeIndexKey, index - 1);
        useButtonDismissScroll();
        return;
    case worlds:
        if (!record || !PlayerState::IsWorldOwned(record->id)) return;
        SelectWorld(*record);
        useButtonDismissScroll();
        return;
    default:
        if (!record || !PlayerState::IsPowerupOwned(record->id)) return;
        useButtonDismissScroll();
        return;
    }
}

void CreateProfile::SelectWorld(const CostumeModel& record) {
    const engine::Sprite picture = SpriteFromTexture::SpriteFromTexture2D(runtime(), record.Background);
    auto& prefs = StoredPreferences::Store();
    prefs.SetString(ConstVars::kSelectedWorldKey, record.Background);
    prefs.SetInt(ConstVars::kSelectedSkyBackKey, record.id);
    if (ScreenSetup* screen = MainScreenController(runtime())) {
        screen->ChangeBackground(picture, record.id);
        // The same rule as when the main screen opens, so the monument does not come back with
        // the next start in a world that hid it here.
        screen->CheckForRushmore(record.Background);
    }
}

// ---- Buying with coins ---------------------------------------------------------------------------------------

void CreateProfile::BuyWithCoinsPressed() {
    if (sectionIndex == costumes) return;
    const CostumeModel* record = RecordOfItem(index);
    if (!record) return;
    // What is owned is never sold twice, whatever calls the handler.
    const bool owned = sectionIndex == worlds ? PlayerState::IsWorldOwned(record->id) : PlayerState::IsPowerupOwned(record->id);
    if (owned) return;
    const int price = record->Price;
    const int coins = CoinWallet::OwnedCoins();
    if (price < 0 || coins < price) return;
    const char* prefix = sectionIndex == worlds ? ConstVars::kWorldkey : ConstVars::kPowerupKey;
    PurchaseWithCoinsSuccess(prefix + std::to_string(record->id), coins, price);
}

void CreateProfile::PurchaseWithCoinsSuccess(const std::string& key, int coins, int price) {
    // The wallet takes the price or refuses it; nothing is handed over on a refusal.
    if (coins < price || !CoinWallet::SpendCoins(price)) return;

    PlayClip(purchaseItemSFX);
    SetActive(descriptionPanel, false);
    if (index >= 1 && index <= static_cast<int>(images.size())) {
        if (engine::GameObject* picture = images[static_cast<std::size_t>(index - 1)].get()) {
            if (auto* image = picture->GetComponent<engine::UIImage>()) image->color = engine::Color::White();
        }
    }
    SetActive(buyWithCoinsButton, false);
    SetActive(pricePanel, false);
    ShowMainButton(playButton, "");

    if (key.find("world") != std::string::npos) {
        isWorldUnlocked = true;
        if (const CostumeModel* record = RecordOfItem(index)) SelectWorld(*record);
    }
    if (key.find("powerup") != std::string::npos) isPowerupUnlocked = true;
    StoredPreferences::Store().SetInt(key, 1);
    if (!isMuted && SoundManager::instance) SoundManager::instance->PlayPurchaseSound();

    SetText(coinText, std::to_string(CoinWallet::OwnedCoins()));
}

// ---- Sharing ----------------------------------------------------------------------------------------------------

void CreateProfile::ShareButtonPressed() {
    if (sectionIndex != costumes) return;
    if (SoundManager* sound = SoundManager::instance) sound->PlayButtonSound();
    const CostumeModel* record = RecordOfItem(index);
    ShareSheet::Current().SharePicture(record ? record->preview : kDefaultCostumePreview, "");
}

// ---- Closing ----------------------------------------------------------------------------------------------------

void CreateProfile::useButtonDismissScroll() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (gm && gm->gameOver) {
        // Opened from the game-over screen: the choice is made, back to a fresh menu.
        gm->ResetGameStateProperties(false);
        runtime().LoadScreen(kMainScreenNumber);
        return;
    }
    if (SoundManager* sound = SoundManager::instance) sound->PlayButtonSound();
    // Nothing else gives the thrower its shortcut back once the overlay has taken it.
    SetThrowerMayOpen(true);
    gameObject().Destroy();
}

void CreateProfile::backButtonPressed() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (gm && gm->gameOver) {
        if (engine::GameObject* screen = runtime().FindIncludingInactive("GameOver")) {
            if (auto* menu = screen->GetComponent<GameOverMenu>()) menu->gameOverCanvasScaler();
        }
        if (SoundManager* sound = SoundManager::instance) sound->PlayGameOverMusic();
    } else {
        SetThrowerMayOpen(true);
    }
    if (ScreenSetup* screen = MainScreenController(runtime())) screen->setCoinText();
    if (SoundManager* sound = SoundManager::instance) sound->PlayBackButtonSound();
    gameObject().Destroy();
}

void CreateProfile::SetThrowerMayOpen(bool allowed) {
    if (DinoController* thrower = runtime().FindComponent<DinoController>()) thrower->canOpenCostumes = allowed;
}
