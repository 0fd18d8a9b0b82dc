/*
 * Gives the prize of a counted day and shows it. Awake() hides both prize panels and reads the
 * streak; configureDailyPopup() writes the title and day, then starts reading the daily costumes.
 * When the list is in, the callback chooses a costume or coins and stores the prize at once, so
 * closing the popup loses nothing. The buttons then dress the thrower, share the picture or close.
 */
#include "progression/daily_popup.h"

#include "catalogue/catalogue_loader.h"
#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_wallet.h"
#include "progression/confetti_burst.h"
#include "progression/player_state.h"
#include "progression/shadowed_text.h"
#include "progression/stored_preferences.h"
#include "services/costume_share.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

namespace {

// Falls back to the key itself when there is no localization manager, so a label is not left
// blank.
std::string Localized(const std::string& key) {
    if (LocalizationManager* texts = LocalizationManager::instance) return texts->GetLocalizedValue(key);
    return key;
}

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

} // namespace

void DailyPopup::Awake() {
    SetActive(moneyPopup, false);
    SetActive(costumePopup, false);
    // The thrower may be absent; the Use button then closes the popup without dressing anyone.
    if (engine::GameObject* thrower = runtime().Find("Dino")) dino = thrower->GetComponent<DinoController>();
    consecutiveDays = StoredPreferences::Store().GetInt(ConstVars::kConsecutiveDays);
    UsageEvents::Record("dailyRewardDays " + std::to_string(consecutiveDays));
}

void DailyPopup::configureDailyPopup() {
    SetShadowedText(title.get(), Localized("daily_pop"));
    if (engine::UIText* text = dayText.get()) {
        std::string day = Localized("daily_day");
        // The 3 is the length of "{0}": "Day {0}" with a streak of 3 becomes "Day 3". A text
        // without the mark stays as it is.
        if (const auto at = day.find("{0}"); at != std::string::npos) day.replace(at, 3, std::to_string(consecutiveDays));
        text->text = day;
    }
    // The popup can be closed before the file has been read, so the callback holds a handle and
    // gives up when it is empty.
    engine::ComponentHandle<DailyPopup> self = this;
    StartRoutine(CatalogueLoader::GetJsonDataAndroid(kDailyCostumesDocument, &costumeList, [self](bool) {
        DailyPopup* popup = self.get();
        if (!popup) return;
        // Stays true when no record carries this streak. On day 5, no record for 5 pays coins, a
        // record not yet owned gives its costume and ends the loop, and an owned one pays coins
        // instead. An empty list also ends in coins.
        bool coins = true;
        for (const CostumeModel& record : popup->costumeList) {
            if (record.days != popup->consecutiveDays) continue;
            coins = false;
            if (PlayerState::IsCostumeUnlocked(record.id)) {
                popup->ShowCoinPanel();
            } else {
                popup->UnlockCostume(record);
                break;
            }
        }
        if (coins) popup->ShowCoinPanel();
    }));
}

void DailyPopup::UnlockCostume(const CostumeModel& record) {
    confetiHolder = ConfettiBurst::Start(runtime(), confeti);
    costumeUnlocked = true;
    // Kept as a copy because the Use and Share buttons need the record later; without it Share
    // does nothing.
    model = record;
    ShowCostumePanel(record);
    // The costume's own number: any non-zero value unlocks, and this one says where it came from.
    StoredPreferences::Store().SetInt(ConstVars::kAchievementKey + std::to_string(record.id), record.id);
    if (SoundManager* sound = SoundManager::instance) sound->PlayDailyBonus();
    UsageEvents::Record("dailyRewardCostume " + Localized(record.name));
}

void DailyPopup::ShowCostumePanel(const CostumeModel& record) {
    if (engine::UIImage* picture = dinoCostume.get()) picture->SetSprite(record.preview);
    SetShadowedText(costumeDescription.get(), Localized(record.name));
    SetActive(costumePopup, true);
}

void DailyPopup::ShowCoinPanel() {
    // The amount doubles as the mark that the day has been paid, so several owned costumes for the
    // same day still pay once.
    if (coinsPaid > 0) return;
    coinsPaid = prices[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(prices.size())))];
    const int balance = CoinWallet::AddCoins(coinsPaid);
    // The counter on the screen behind does not learn of the payment by itself here, so it is
    // rewritten. With 100 coins and a draw of 30 it reads 130, while the popup shows "+30".
    if (engine::GameObject* counter = runtime().Find("CoinNumber")) {
        if (auto* text = counter->GetComponent<engine::UIText>()) text->text = std::to_string(balance);
    }
    SetShadowedText(moneyText.get(), "+" + std::to_string(coinsPaid));
    SetActive(moneyPopup, true);
    if (SoundManager* sound = SoundManager::instance) sound->PlayDailyBonus();
    UsageEvents::Record("dailyRewardCoins " + std::to_string(coinsPaid));
}

void DailyPopup::UseButtonPressed() {
    ConfettiBurst::Stop(confetiHolder);
    if (SoundManager* sound = SoundManager::instance) sound->PlayButtonSound();
    // Passes a pointer into this popup's own record, so it has to come before Close() destroys the
    // popup.
    if (DinoController* thrower = dino.get(); thrower && model) thrower->setCostumeFrames(&*model);
    Close();
}

void DailyPopup::backButtonPressed() {
    ConfettiBurst::Stop(confetiHolder);
    if (SoundManager* sound = SoundManager::instance) sound->PlayBackButtonSound();
    Close();
}

void DailyPopup::ShareButtonPressed() {
    if (!model) return;
    if (SoundManager* sound = SoundManager::instance) sound->PlayButtonSound();
    CostumeShare::ShareCostumeImage(runtime(), model->preview);
}

void DailyPopup::Close() { gameObject().Destroy(); }
