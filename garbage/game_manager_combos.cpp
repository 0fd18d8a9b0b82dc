// The game manager's combo bookkeeping: counts by size and colour, and the coins a combo pays.
#include "core/combo_achievement_checker.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"

namespace {

/// What a mode pays for a combo of 2, 3, 4 and 5 pieces. Combos of 2 to 4 pay only when their
/// count in this game is a multiple of the matching `every`; combos of 5 always pay.
struct ComboPay {
    int coins[4];
    int every[3];
};

constexpr ComboPay kBasicPay{{1, 2, 3, 3}, {5, 5, 4}};
constexpr ComboPay kProPay{{1, 3, 4, 4}, {5, 5, 4}};
constexpr ComboPay kMasterPay{{2, 4, 5, 5}, {5, 5, 4}};
constexpr ComboPay kApprenticePay{{1, 1, 1, 2}, {4, 4, 4}};

} // namespace

std::array<int, 3>* GameManagerSingleton::CombosOfColour(const std::string& tag) {
    switch (GarbageTags::IndexOf(tag)) {
    case GarbageTypes::typeGreen: return &greenCombos;
    case GarbageTypes::typeRed: return &redCombos;
    case GarbageTypes::typeYellow: return &yellowCombos;
    case GarbageTypes::typeBlue: return &blueCombos;
    default: return nullptr;
    }
}

void GameManagerSingleton::CountCombo(GarbageItem& garbage, int& total, std::size_t colourEntry) {
    ++total;
    if (auto* colour = CombosOfColour(garbage.gameObject().tag)) ++(*colour)[colourEntry];
}

void GameManagerSingleton::increaseComboTwoCounter(GarbageItem& garbage) { CountCombo(garbage, totalTwoCombo, 0); }
void GameManagerSingleton::increaseComboThreeCounter(GarbageItem& garbage) { CountCombo(garbage, totalThreeCombo, 1); }
void GameManagerSingleton::increaseComboFourCounter(GarbageItem& garbage) { CountCombo(garbage, totalFourCombo, 2); }

namespace {

/// Counts the combo of the manager's current size and returns what the mode pays for it.
int CountAndPay(GameManagerSingleton& gm, GarbageItem& garbage, const ComboPay& pay) {
    switch (gm.totalCombo) {
    case 2:
        gm.increaseComboTwoCounter(garbage);
        return gm.totalTwoCombo % pay.every[0] == 0 ? pay.coins[0] : 0;
    case 3:
        gm.increaseComboThreeCounter(garbage);
        return gm.totalThreeCombo % pay.every[1] == 0 ? pay.coins[1] : 0;
    case 4:
        gm.increaseComboFourCounter(garbage);
        return gm.totalFourCombo % pay.every[2] == 0 ? pay.coins[2] : 0;
    case 5:
        ++gm.totalFiveCombo;
        return pay.coins[3];
    default: return 0;
    }
}

} // namespace

int GameManagerSingleton::basicCoinBonus(GarbageItem& garbage) { return CountAndPay(*this, garbage, kBasicPay); }
int GameManagerSingleton::proCoinBonus(GarbageItem& garbage) { return CountAndPay(*this, garbage, kProPay); }
int GameManagerSingleton::masterCoinBonus(GarbageItem& garbage) { return CountAndPay(*this, garbage, kMasterPay); }
int GameManagerSingleton::apprenticeCoinBonus(GarbageItem& garbage) { return CountAndPay(*this, garbage, kApprenticePay); }

int GameManagerSingleton::checkComboCoinBonus(GarbageItem& garbage) {
    int bonus = 0;
    switch (level) {
    case DifficultyModes::kBasic: bonus = basicCoinBonus(garbage); break;
    case DifficultyModes::kPro: bonus = proCoinBonus(garbage); break;
    case DifficultyModes::kMaster: bonus = masterCoinBonus(garbage); break;
    case DifficultyModes::kApprentice: bonus = apprenticeCoinBonus(garbage); break;
    default: break;
    }
    if (auto* checker = runtime().FindComponent<ComboAchievementChecker>()) checker->checkComboBasedAchievements();
    return bonus;
}
