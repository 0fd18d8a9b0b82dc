#pragma once

#include "catalogue/costume_model.h"
#include "engine/core/component.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
class UIButton;
class UIImage;
class UIText;
} // namespace engine

class MainMenu;
class TimedGiftController;

/// The gift dumpster screen: the free gift of the timed wait (coins or a costume, opened by shaking
/// the dumpster) and up to three coin videos a day. Made by the menu's gift button.
class GiftDumpster : public engine::Component {
public:
    static constexpr const char* kGiftCostumesDocument = "GiftCostumes.json";
    static constexpr int coinBonus = 10;
    static constexpr int kCoinVideosPerDay = 3;
    /// Seconds the dumpster shakes before it opens by itself.
    static constexpr float kShakeSeconds = 0.9f;
    /// Canvas units the top controls and the video button move down on long screens.
    static constexpr float kLongScreenShift = 35.0f;

    engine::ComponentHandle<MainMenu> mainMenu;
    engine::ComponentHandle<engine::UIImage> dumpster;
    engine::ComponentHandle<engine::UIButton> buyButton;
    engine::ComponentHandle<engine::UIText> buyButtonText;
    engine::ComponentHandle<engine::UIButton> useButton;
    engine::ComponentHandle<engine::UIText> coinNumber;
    engine::ComponentHandle<engine::UIImage> dumpsterFront;
    engine::ComponentHandle<engine::UIImage> dumpsterBehind;
    /// The prize badge: its picture and its text.
    engine::ComponentHandle<engine::UIImage> price;
    engine::ComponentHandle<engine::UIText> priceText;
    std::string coinPrize = "Rewards/prize_coins";
    /// The open button's picture after a coin prize.
    std::string giftButton = "Rewards/gift_button";
    std::vector<CostumeModel> costumeList;
    std::optional<CostumeModel> model;
    engine::ComponentHandle<engine::UIButton> backButton;
    engine::ComponentHandle<engine::UIButton> dumpsterButton;
    engine::ComponentHandle<engine::UIButton> coinsForAdButton;
    engine::ObjectHandle coinBalance;
    engine::ComponentHandle<TimedGiftController> time;
    std::string confeti;
    engine::ObjectHandle confetiHolder;
    /// Template of the rising "+10" of a watched coin video.
    std::string coinBonusTemplate;
    std::string rewardPopup = "RewardPopup";
    bool isBought = false;
    bool priceClaimed = false;
    std::array<int, 8> prices{30, 35, 40, 45, 50, 55, 60, 100};
    float movementTime = 0.05f;
    float lerpTime = 0.002f;
    bool openButtonActive = false;
    /// Coins of the prize, 0 for a costume.
    int coinsWon = 0;

    /// The prize of an opened gift: a costume record, or none for coins. Half the gifts are coins; a
    /// costume already owned, or an empty catalogue, turns into coins too.
    static std::optional<CostumeModel> DrawPrize(engine::Random& random, const std::vector<CostumeModel>& costumes);
    /// How this screen draws its prize: DrawPrize, unless a development screen shows a given one.
    std::function<std::optional<CostumeModel>(engine::Random&, const std::vector<CostumeModel>&)> drawPrize = DrawPrize;

    void Awake() override;
    void Update() override;

    void buyButtonPressed();
    void openDumpster();
    void freeCoinsButtonPressed();
    void SaveCoins(int coins);
    void showCoinBonus(int bonus);
    void UseButtonPressed();
    void backButtonPressed();

private:
    engine::Routine Shake();
    engine::Routine RisePrize();
    void GivePrize();
    void LeaveScreen();
};
