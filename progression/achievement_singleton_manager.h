#pragma once

#include "catalogue/costume_model.h"
#include "core/combo_achievement_checker.h"
#include "engine/core/component.h"
#include "hud/prize_unlocker.h"
#include "progression/achievement.h"

#include <deque>
#include <string>
#include <vector>

class GameManagerSingleton;

/// The achievement checker, one for the whole run: judges the score and the running total of each
/// game outside the challenges, unlocks the costume of a won challenge, and keeps the costumes won
/// but not yet announced in a queue that the reward popups take one by one. It also offers the
/// popup that announces a newly opened mode.
class AchievementSingletonManager : public engine::Component, public PrizeUnlocker, public ComboAchievementChecker {
public:
    static AchievementSingletonManager* instance;
    static constexpr const char* kAchievementKey = "achievementKey";
    static constexpr const char* kCostumesFile = "Costumes.json";

    /// Costumes won and not yet shown, oldest first. In memory only: what is still queued when the
    /// game ends stays unlocked and is never announced.
    std::deque<Achievement> unlockedAchivements;
    engine::ComponentHandle<GameManagerSingleton> manager;
    /// The records of the costume catalogue, filled a few frames after creation.
    std::vector<CostumeModel> costumeList;
    /// Level code of the game being judged (1 basic, 2 pro, 3 master, 4 apprentice).
    int level = 1;
    /// Template of the reward popup.
    std::string reward;
    /// A picture of the layout; nothing reads it.
    std::string dinoRex;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// After the game's best score has been saved.
    void checkScoreBasedAchievements();
    /// After the game's score has been added to the running total.
    void checkMaxScoreBasedAchievementes();
    void checkComboBasedAchievements() override;
    void UnlockPrizeWithID(int prizeId) override;

    /// Opens the popup of the mode the game that ended has unlocked (its level code, decided at the
    /// game over; 0: none); false when it opened none.
    bool showLevelUnlockedPopup(int unlocked);
    /// The first queued costume's popup; false when nothing is queued.
    bool showRewardPopup();
    /// Shows the first queued costume and takes it off the queue; returns how many are left.
    int showAchievementPopup();
    Achievement getAchivementFromCostume(const CostumeModel& costume);
    void readCostumeFile();

    /// Stores costume n as unlocked and queues its announcement when the catalogue has it.
    void setAchivementAtIndex(int number);
    bool IsUnlocked(int number) const;

private:
    /// The game manager's level code, unless the game was a challenge (then false: nothing to judge).
    bool TakeLevelOutsideChallenges();
    engine::GameObject* CreateRewardPopup();
};
