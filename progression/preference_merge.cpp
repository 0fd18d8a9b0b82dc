/*
 * Decides, one key at a time, what results when the file's, the earlier and the current value of a
 * preference meet. Combine returns non-integer values as they are now, and otherwise lets RuleFor
 * classify the key by exact name or by prefix and number. A key that matches nothing there falls
 * to Latest, so a new counter or flag has to be listed in RuleFor to be merged.
 */
#include "progression/preference_merge.h"

#include "core/const_vars.h"
#include "progression/player_state.h"
#include "progression/preference_keys.h"
#include "progression/saturating_add.h"

#include <algorithm>
#include <string_view>
#include <variant>

namespace {

using Value = platform::PreferenceData::Value;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

/// A prefix followed by decimal digits only, as the key families are written.
bool IsFamily(std::string_view key, std::string_view prefix) {
    // The size test is needed because all_of is true for an empty range: the bare prefix would
    // otherwise pass as a member of its own family.
    if (!StartsWith(key, prefix) || key.size() == prefix.size()) return false;
    return std::all_of(key.begin() + static_cast<long>(prefix.size()), key.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool IsObjectiveFlag(std::string_view key) {
    for (std::string_view prefix : {"objective1_", "objective2_", "objective3_"}) {
        if (IsFamily(key, prefix)) return true;
    }
    return false;
}

enum class Rule { Latest, AddGain, Best, Flag };

Rule RuleFor(std::string_view key) {
    if (key == ConstVars::ownedCoinsKey || key == ConstVars::kmaxScoreKey || key == ConstVars::kNumberOfPlays) {
        return Rule::AddGain;
    }
    // The bare key was taken as the running total above; with digits after it, the same text names
    // one mode's best score.
    if (IsFamily(key, ConstVars::kmaxScoreKey)) return Rule::Best;
    if (key == ConstVars::kLevel2Unlocked || key == ConstVars::kLevel3Unlocked || key == ConstVars::tutoKey ||
        key == ConstVars::kRatePopupDismiss || key == "firstTime" || key == "firstBonusPopup" ||
        IsFamily(key, AchievementKeys::kAchievementKey) || IsFamily(key, ConstVars::kWorldkey) ||
        IsFamily(key, ConstVars::kPowerupKey) || IsObjectiveFlag(key)) {
        return Rule::Flag;
    }
    return Rule::Latest;
}

// Absent values and values of another type both count as 0.
int IntOf(const Value* value) {
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : 0;
}

} // namespace

Value PreferenceMerge::Combine(const std::string& key, const Value* inFile, const Value* before, const Value& now) {
    const int* nowInt = std::get_if<int>(&now);
    if (!nowInt) return now;
    const int file = IntOf(inFile);
    switch (RuleFor(key)) {
    case Rule::AddGain: {
        // Negative when more was spent than earned, which then lowers the file's amount.
        const int gained = *nowInt - IntOf(before);
        // Plays are counted up to a limit and then left there.
        if (key == ConstVars::kNumberOfPlays) {
            // With 7 plays in the file and 5 gained, the sum 12 is cut to 10. A file already above
            // the limit keeps its own number as the ceiling.
            return std::min(SaturatingAdd(file, gained), std::max(file, PlayerState::kMaxCountedPlays));
        }
        return SaturatingAdd(file, gained);
    }
    case Rule::Best: return std::max(file, *nowInt);
    // The file's non-zero value wins as it stands, so a flag stored as a costume number is not
    // flattened to 1.
    case Rule::Flag: return file != 0 ? file : *nowInt;
    case Rule::Latest: break;
    }
    return now;
}
