/*
 * Runs the gift screen from opening to leaving. A press on the open button spends the stored gift,
 * restarts the timed wait and starts Shake; the end of the shaking, or a tap on the dumpster,
 * calls openDumpster, which loads the costume list and then has GivePrize hand out coins or a
 * costume. isBought is true only between the press and the opening, and priceClaimed turns the
 * same open button into a way out. Both ways of leaving end in LeaveScreen, which undoes what
 * Awake did to the menu.
 */
#include "progression/gift_dumpster.h"

#include "catalogue/catalogue_loader.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "frontend/main_menu.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_wallet.h"
#include "progression/confetti_burst.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "progression/timed_gift_controller.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "services/video_ad_manager.h"
#include "thrower/dino_controller.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGrey{0.55f, 0.55f, 0.6f, 1.0f};
constexpr engine::Color kTextGrey{0.75f, 0.75f, 0.78f, 1.0f};

std::string Localized(const std::string& key) {
    // Without a manager the key itself is shown, so a label is not left blank.
    if (LocalizationManager* texts = LocalizationManager::instance) return texts->GetLocalizedValue(key);
    return key;
}

SoundManager* Sound() { return SoundManager::instance; }

template <class T>
void Show(const engine::ComponentHandle<T>& part, bool show) {
    // An empty handle is skipped, and SetActive is called only when the state really changes.
    if (T* c = part.get(); c && c->gameObject().activeSelf() != show) c->gameObject().SetActive(show);
}

void ShiftDown(engine::GameObject* object, float by) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y -= by;
}

ScreenSetup* MainScreen(engine::Runtime& rt) { return MainScreenComponent<ScreenSetup>(rt); }

} // namespace

// Range must exclude its upper bound, or the index could run past the list. With four costumes of
// which one is owned, a costume comes out in 1/2 * 3/4 = 3/8 of the draws and coins in the other
// 5/8.
std::optional<CostumeModel> GiftDumpster::DrawPrize(engine::Random& random, const std::vector<CostumeModel>& costumes) {
    if (random.Range(0, 2) == 0 || costumes.empty()) return std::nullopt;
    const CostumeModel& drawn = costumes[static_cast<std::size_t>(random.Range(0, static_cast<int>(costumes.size())))];
    if (PlayerState::IsCostumeUnlocked(drawn.id)) return std::nullopt;
    return drawn;
}

void GiftDumpster::Awake() {
    if (engine::GameObject* menu = runtime().FindIncludingInactive("MainMenu")) mainMenu = menu->GetComponent<MainMenu>();
    time = TimedGiftController::Find(runtime());
    // Without a controller in the scene, the stored flag decides whether a gift is waiting.
    openButtonActive = time ? time->IsGiftReady() : StoredPreferences::Store().GetInt(TimedGiftController::kGiftActiveKey) != 0;
    isBought = false;
    Show(price, false);
    Show(useButton, false);
    Show(dumpsterFront, false);
    Show(dumpsterBehind, false);
    if (MainMenu* menu = mainMenu.get()) menu->HideMainPanel(true);
    if (engine::UIText* text = buyButtonText.get()) text->text = Localized("open");
    // The tap works only during the shaking: buyButtonPressed turns it on and openDumpster turns
    // it off again.
    if (engine::UIButton* tap = dumpsterButton.get()) tap->interactable = false;
    // Passing the present balance adds nothing; the call is made for its refresh of both coin
    // labels.
    SaveCoins(CoinWallet::OwnedCoins());
    if (ConstVars::scaleRatio() < 1.0f) {
        ShiftDown(backButton ? &backButton->gameObject() : nullptr, kLongScreenShift);
        ShiftDown(coinBalance.get(), kLongScreenShift);
        ShiftDown(coinsForAdButton ? &coinsForAdButton->gameObject() : nullptr, kLongScreenShift);
    }
    const engine::Color tint = openButtonActive ? kWhite : kGrey;
    if (engine::UIImage* closed = dumpster.get()) closed->color = tint;
    if (engine::UIImage* front = dumpsterFront.get()) front->color = tint;
    if (engine::UIButton* video = coinsForAdButton.get()) {
        // Keeps the button off when the screen is reopened after the day's last video; the count
        // returns to 0 when DailyReward::dateCompare sees a new day.
        video->interactable = StoredPreferences::Store().GetInt(ConstVars::kCoinAdsPlayed) < kCoinVideosPerDay;
    }
}

void GiftDumpster::Update() {
    if (input().backPressed()) {
        backButtonPressed();
        return;
    }
    // Written every frame from openButtonActive, so other methods change that flag and not the
    // button, whose state would be overwritten here.
    if (engine::UIButton* open = buyButton.get()) open->interactable = openButtonActive;
    if (engine::UIText* text = buyButtonText.get()) text->color = openButtonActive ? kWhite : kTextGrey;
}

void GiftDumpster::buyButtonPressed() {
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    // After the prize the button reads "ok" and this press leaves the screen. The test has to come
    // before the gift flag, which is 0 by then and would make the press do nothing.
    if (priceClaimed) {
        backButtonPressed();
        return;
    }
    auto& prefs = StoredPreferences::Store();
    if (prefs.GetInt(TimedGiftController::kGiftActiveKey) == 0 || isBought) return;
    if (SoundManager* sound = Sound()) sound->PlayTrashCanShaking();
    // The gift is spent and the wait restarted before the shaking begins, so a further press finds
    // the flag at 0 and cannot open the same gift twice.
    prefs.SetInt(TimedGiftController::kGiftActiveKey, 0);
    if (TimedGiftController* gift = time.get()) {
        gift->SetTimer(TimedGiftController::timedGiftTimer);
    } else {
        // With no controller to restart, the full wait is stored under the timer's key instead.
        prefs.SetFloat(TimedGiftController::kGiftTimerKey, TimedGiftController::timedGiftTimer);
    }
    openButtonActive = false;
    isBought = true;
    if (engine::UIButton* tap = dumpsterButton.get()) tap->interactable = true;
    UsageEvents::Record("giftDumpsterOpened");
    StartRoutine(Shake());
}

engine::Routine GiftDumpster::Shake() {
    engine::UIImage* closed = dumpster.get();
    float shaken = 0.0f;
    // Tilts by 5 to alternate sides every 0.05 seconds, about 18 times in 0.9 seconds. A tap that
    // opens the dumpster clears isBought, which ends the loop early.
    for (int step = 0; isBought && shaken < kShakeSeconds; ++step) {
        if (closed) closed->gameObject().transform.localRotation = (step % 2 == 0 ? 1.0f : -1.0f) * 5.0f;
        co_await engine::WaitRealSeconds{0.05f};
        shaken += 0.05f;
    }
    if (closed) closed->gameObject().transform.localRotation = 0.0f;
    // Does nothing if a tap has already opened the dumpster, because isBought is then false.
    openDumpster();
}

void GiftDumpster::openDumpster() {
    // Lets one opening through for each gift spent, whether the tap or the end of Shake gets here
    // first.
    if (!isBought) return;
    openButtonActive = true;
    confetiHolder = ConfettiBurst::Start(runtime(), confeti);
    if (SoundManager* sound = Sound()) sound->PlayUnlock();
    isBought = false;
    if (engine::UIButton* tap = dumpsterButton.get()) tap->interactable = false;
    Show(dumpster, false);
    Show(dumpsterFront, true);
    Show(dumpsterBehind, true);
    if (engine::UIImage* front = dumpsterFront.get()) front->color = kWhite;
    Show(price, true);
    if (engine::UIImage* badge = price.get()) badge->color = kWhite;
    // The costume list may arrive after the player has left, so the callback goes through a handle
    // and skips a screen that no longer exists. The prize is given whether or not the load reports
    // success.
    engine::ComponentHandle<GiftDumpster> self = this;
    StartRoutine(CatalogueLoader::GetJsonDataAndroid(kGiftCostumesDocument, &costumeList, [self](bool) {
        if (GiftDumpster* screen = self.get()) screen->GivePrize();
    }));
}

void GiftDumpster::GivePrize() {
    model = drawPrize ? drawPrize(runtime().random(), costumeList) : DrawPrize(runtime().random(), costumeList);
    if (!model) {
        if (engine::UIImage* open = buyButton ? buyButton->gameObject().GetComponent<engine::UIImage>() : nullptr) {
            open->SetSprite(giftButton);
        }
        // Each of the eight amounts takes one place in the draw, so repeating an entry in prices
        // would make that amount more likely.
        coinsWon = prices[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(prices.size())))];
        if (engine::UIImage* badge = price.get()) badge->SetSprite(coinPrize);
        if (engine::UIText* text = priceText.get()) text->text = "+" + std::to_string(coinsWon);
        // SaveCoins expects a balance, not a gain: given 45 with 200 owned, it would take 155
        // coins away.
        SaveCoins(CoinWallet::AddCoins(coinsWon));
        UsageEvents::Record("giftDumpsterCoins " + std::to_string(coinsWon));
        StartRoutine(RisePrize());
    } else {
        PlayerState::UnlockCostume(model->id);
        if (engine::UIImage* badge = price.get()) badge->SetSprite(model->preview);
        if (engine::UIText* text = priceText.get()) text->text = Localized(model->name);
        Show(useButton, true);
        if (engine::UIButton* use = useButton.get()) {
            if (auto* label = use->gameObject().GetComponentInChildren<engine::UIText>()) label->text = Localized("nice");
        }
        UsageEvents::Record("giftDumpsterCostume " + Localized(model->name));
        // The reward popups of the achievements show the costume when that screen is there.
        if (!rewardPopup.empty() && runtime().HasTemplate(rewardPopup)) runtime().Instantiate(rewardPopup);
    }
    openButtonActive = true;
    if (engine::UIImage* open = buyButton ? buyButton->gameObject().GetComponent<engine::UIImage>() : nullptr) {
        open->color = kWhite;
    }
    if (engine::UIText* text = buyButtonText.get()) text->text = Localized("ok");
    // Set last, once the prize is stored and shown; from here the open button only leaves.
    priceClaimed = true;
}

engine::Routine GiftDumpster::RisePrize() {
    engine::UIImage* badge = price.get();
    auto* rect = badge ? badge->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    const engine::Vector2 from = rect->anchoredPosition;
    const engine::Vector2 to = from + engine::Vector2{0.0f, 10.0f};
    // Advances by lerpTime per frame, not by real time: 0.05 / 0.002 is about 25 frames for 10
    // units, so the speed follows the frame rate. lerpTime must stay above 0 or the loop never
    // ends.
    for (float elapsed = 0.0f; elapsed < movementTime; elapsed += lerpTime) {
        const float t = elapsed / movementTime;
        rect->anchoredPosition = from + (to - from) * t;
        co_await engine::NextFrame{};
    }
    // The last step in the loop falls short of the end, so the badge is put exactly on it here.
    rect->anchoredPosition = to;
}

void GiftDumpster::freeCoinsButtonPressed() {
    auto& prefs = StoredPreferences::Store();
    const int played = prefs.GetInt(ConstVars::kCoinAdsPlayed);
    if (played >= kCoinVideosPerDay) return;
    // This press uses the last video of the day: with 2 played, the button goes off now and the
    // count becomes 3.
    if (played == kCoinVideosPerDay - 1) {
        if (engine::UIButton* video = coinsForAdButton.get()) video->interactable = false;
    }
    // Counted when asked for, whatever becomes of the video.
    prefs.SetInt(ConstVars::kCoinAdsPlayed, played + 1);
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    if (VideoAdManager* ads = VideoAdManager::Find(runtime())) ads->ShowAdForCoins();
}

void GiftDumpster::SaveCoins(int coins) {
    const int owned = CoinWallet::OwnedCoins();
    // Moves the wallet to the given balance by the difference: 150 with 120 owned adds 30. The
    // label then shows what the wallet really holds.
    if (coins != owned) CoinWallet::AddCoins(coins - owned);
    if (engine::UIText* text = coinNumber.get()) text->text = std::to_string(CoinWallet::OwnedCoins());
    if (ScreenSetup* screen = MainScreen(runtime())) screen->setCoinText();
}

// Only shows the rising text; the wallet is not touched here.
void GiftDumpster::showCoinBonus(int bonus) {
    if (coinBonusTemplate.empty() || !runtime().HasTemplate(coinBonusTemplate)) return;
    engine::GameObject* rising = runtime().Instantiate(coinBonusTemplate, {}, &gameObject().transform);
    if (!rising) return;
    if (auto* rect = rising->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {-85.0f, 60.0f};
    if (auto* text = rising->GetComponentInChildren<engine::UIText>()) text->text = "+" + std::to_string(bonus);
}

void GiftDumpster::UseButtonPressed() {
    // model is set only by a costume prize; without one the button just closes the screen.
    if (DinoController* thrower = MainScreen(runtime()) ? MainScreen(runtime())->dino.get() : nullptr; thrower && model) {
        thrower->setCostumeFrames(&*model);
    }
    LeaveScreen();
}

void GiftDumpster::backButtonPressed() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    ScreenSetup* screen = MainScreen(runtime());
    // When the screen was opened after a lost game, the game-over canvas has to be switched on
    // again or the player would return to a screen without it.
    if (gm && gm->gameOver && screen) {
        if (engine::GameObject* over = screen->gameOver.get()) {
            if (auto* canvas = over->GetComponent<engine::Canvas>()) canvas->enabled = true;
        }
    }
    if (screen) screen->setCoinText();
    LeaveScreen();
}

void GiftDumpster::LeaveScreen() {
    // A second press before the object is gone would otherwise repeat the sound and the menu
    // changes.
    if (gameObject().destroyRequested()) return;
    if (ScreenSetup* screen = MainScreen(runtime())) {
        if (DinoController* thrower = screen->dino.get()) thrower->canOpenCostumes = true;
    }
    ConfettiBurst::Stop(confetiHolder);
    if (MainMenu* menu = mainMenu.get()) menu->HideMainPanel(false);
    if (SoundManager* sound = Sound()) sound->PlayBackButtonSound();
    gameObject().Destroy();
}
