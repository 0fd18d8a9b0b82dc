/*
 * Turns scores, totals and won challenges into unlocked costumes and queues their announcements.
 * The check methods compare against the tables below and pass new numbers to
 * setAchivementAtIndex(), which stores the unlock first and then queues an Achievement if the
 * catalogue has the costume. The show methods take from that queue later, one popup per call. The
 * catalogue is read by a routine started in Awake(), so it may still be empty when a costume is
 * won.
 */
#include "progression/achievement_singleton_manager.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/sprite_from_texture.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/core/single_instance.h"
#include "platform/storage/preference_store.h"
#include "progression/reward_popup.h"
#include "progression/stored_preferences.h"
#include "services/usage_events.h"

#include <algorithm>
#include <array>

AchievementSingletonManager* AchievementSingletonManager::instance = nullptr;

namespace {

/// One condition on the final score of a game; mode 0 stands for any mode.
struct ScoreCheck {
    // The costume's id in the catalogue, and also the number in its stored unlock key.
    int number;
    int mode;
    // Inclusive: a score of exactly 100 meets a limit of 100.
    int atLeast;
};

// The order is the order of the announcements.
constexpr std::array<ScoreCheck, 11> kScoreChecks{{
    {1, 4, 100},
    {2, 1, 150},
    {5, 0, 200},
    {6, 0, 400},
    {7, 0, 300},
    {17, 1, 400},
    {34, 3, 200},
    {35, 2, 250},
    {36, 3, 100},
    {37, 2, 350},
    {38, 2, 150},
}};

/// Conditions on the running total of all scores.
constexpr std::array<ScoreCheck, 4> kTotalChecks{{
    {8, 0, 2000},
    {11, 0, 15000},
    {14, 0, 7000},
    {18, 0, 25000},
}};

} // namespace

void AchievementSingletonManager::Awake() {
    // An instance that fails to claim the place stops here and does not read the catalogue.
    if (!engine::ClaimSingleInstance(instance, *this)) return;
    readCostumeFile();
}

void AchievementSingletonManager::Start() { manager = GameManagerSingleton::instance; }

void AchievementSingletonManager::OnDestroy() { engine::ReleaseSingleInstance(instance, *this); }

void AchievementSingletonManager::readCostumeFile() {
    // The routine writes into costumeList through this pointer; until then the lookup by id finds
    // nothing.
    StartRoutine(CatalogueLoader::GetJsonDataAndroid(kCostumesFile, &costumeList, {}));
}

bool AchievementSingletonManager::TakeLevelOutsideChallenges() {
    // The handle may still be empty, for example before Start(), so it is looked up again here.
    if (!manager) manager = GameManagerSingleton::instance;
    const GameManagerSingleton* gm = manager.get();
    // Leaves level as it was, so a challenge never changes the mode kept from an earlier game.
    if (!gm || gm->isObjectiveMode) return false;
    level = gm->level;
    return true;
}

bool AchievementSingletonManager::IsUnlocked(int number) const {
    // Any non-zero value counts as unlocked, not just the 1 written by setAchivementAtIndex().
    return StoredPreferences::Store().GetInt(ConstVars::NumberedKey(kAchievementKey, number)) != 0;
}

void AchievementSingletonManager::checkScoreBasedAchievements() {
    if (!TakeLevelOutsideChallenges()) return;
    // The manager handle is known to be filled here, because TakeLevelOutsideChallenges() returned
    // true.
    const int score = manager->score;
    for (const ScoreCheck& check : kScoreChecks) {
        const bool modeMatches = check.mode == 0 || check.mode == level;
        // One game can win several costumes. A score of 260 in mode 1 wins 2 (limit 150) and then
        // 5 (any mode, limit 200), but not 7 (300) or 17 (400).
        if (!IsUnlocked(check.number) && modeMatches && score >= check.atLeast) setAchivementAtIndex(check.number);
    }
}

void AchievementSingletonManager::checkMaxScoreBasedAchievementes() {
    if (!TakeLevelOutsideChallenges()) return;
    // The total comes from the store, not from the game manager. A total of 7500 wins costumes 8
    // and 14, while 11 and 18 have to wait.
    const int total = StoredPreferences::Store().GetInt(ConstVars::kmaxScoreKey);
    for (const ScoreCheck& check : kTotalChecks) {
        if (!IsUnlocked(check.number) && total >= check.atLeast) setAchivementAtIndex(check.number);
    }
}

void AchievementSingletonManager::checkComboBasedAchievements() {
    // No costume is won by combos yet; the level is kept current for the checks that follow.
    TakeLevelOutsideChallenges();
}

void AchievementSingletonManager::UnlockPrizeWithID(int prizeId) {
    if (!IsUnlocked(prizeId)) setAchivementAtIndex(prizeId);
}

// Does not look whether the costume is already unlocked: the callers ask IsUnlocked() first, since
// a second call would queue a second announcement.
void AchievementSingletonManager::setAchivementAtIndex(int number) {
    StoredPreferences::Store().SetInt(ConstVars::NumberedKey(kAchievementKey, number), 1);
    // Before the catalogue has arrived, or for a number it does not carry, there is nothing to show:
    // the costume stays unlocked and is simply not announced.
    const auto record = std::find_if(costumeList.begin(), costumeList.end(),
                                     [number](const CostumeModel& costume) { return costume.id == number; });
    if (record == costumeList.end()) return;
    UsageEvents::Record("achievementUnlocked " + record->description);
    unlockedAchivements.push_back(getAchivementFromCostume(*record));
}

// Keeps name and description as text keys, and takes along a copy of the whole record for the
// popup.
Achievement AchievementSingletonManager::getAchivementFromCostume(const CostumeModel& costume) {
    return Achievement(costume.name, SpriteFromTexture::SpriteFromTexture2D(runtime(), costume.preview), costume.description,
                       costume);
}

engine::GameObject* AchievementSingletonManager::CreateRewardPopup() {
    if (reward.empty() || !runtime().HasTemplate(reward)) return nullptr;
    return runtime().Instantiate(reward);
}

bool AchievementSingletonManager::showLevelUnlockedPopup(int unlocked) {
    if (unlocked == 0) return false;
    engine::GameObject* popup = CreateRewardPopup();
    if (!popup) return false;
    if (auto* content = popup->GetComponent<RewardPopup>()) content->setUnlockedLevel(unlocked);
    return true;
}

bool AchievementSingletonManager::showRewardPopup() {
    if (unlockedAchivements.empty()) return false;
    // The count of costumes left is not needed here; true tells that one was taken off the queue.
    showAchievementPopup();
    return true;
}

// With three costumes queued it shows the oldest and returns 2. A 0 means either that the last one
// was just taken or that the queue was already empty.
int AchievementSingletonManager::showAchievementPopup() {
    if (unlockedAchivements.empty()) return 0;
    if (engine::GameObject* popup = CreateRewardPopup()) {
        if (auto* content = popup->GetComponent<RewardPopup>()) content->SetRewardData(unlockedAchivements.front());
    }
    // Comes after SetRewardData(), which is given a reference to this front element. It also runs
    // when no popup could be made, so the queue always moves on.
    unlockedAchivements.pop_front();
    return static_cast<int>(unlockedAchivements.size());
}
