#pragma once

#include "catalogue/costume_model.h"
#include "engine/core/component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UIImage;
class UIText;
} // namespace engine

class DinoController;

/// The announcement of a counted day: the streak's daily costume with confetti, or a few coins.
/// Made by DailyReward; closes itself through its buttons.
class DailyPopup : public engine::Component {
public:
    static constexpr const char* kDailyCostumesDocument = "dailyCostumes.json";

    engine::ComponentHandle<engine::UIText> moneyText;
    /// The coin amounts of a day without a costume, drawn with equal chance.
    std::array<int, 3> prices{20, 30, 50};
    engine::ObjectHandle moneyPopup;
    engine::ObjectHandle costumePopup;
    engine::ComponentHandle<engine::UIImage> dinoCostume;
    engine::ComponentHandle<engine::UIText> costumeDescription;
    engine::ComponentHandle<DinoController> dino;
    /// The costume given today, worn when the player taps Use.
    std::optional<CostumeModel> model;
    /// The confetti template, and the running burst once started.
    std::string confeti;
    engine::ObjectHandle confetiHolder;
    bool costumeUnlocked = false;
    /// The streak, read from the store when the popup is made.
    int consecutiveDays = 0;
    engine::ComponentHandle<engine::UIText> title;
    /// The streak shown under the title ("Day 3").
    engine::ComponentHandle<engine::UIText> dayText;
    bool isFirstTimePopup = false;
    std::vector<CostumeModel> costumeList;
    /// The coins paid, 0 for a costume day.
    int coinsPaid = 0;

    void Awake() override;
    /// Fills the popup for the day just counted once the daily costumes have been read.
    void configureDailyPopup();

    void UseButtonPressed();
    void backButtonPressed();
    /// Shares the picture of today's costume.
    void ShareButtonPressed();

private:
    void ShowCostumePanel(const CostumeModel& record);
    void ShowCoinPanel();
    void UnlockCostume(const CostumeModel& record);
    void Close();
};
