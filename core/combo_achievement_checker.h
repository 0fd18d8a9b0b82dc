#pragma once

/// The part of the achievement checker that a combo wakes: some costumes are won by combos.
class ComboAchievementChecker {
public:
    virtual ~ComboAchievementChecker() = default;
    virtual void checkComboBasedAchievements() = 0;
};
