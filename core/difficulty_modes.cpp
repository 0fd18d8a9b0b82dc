/*
 * Holds the fixed table of modes and answers lookups by level code and steps of the mode buttons.
 * Callers get pointers into the constant table, which stay valid for the whole run.
 */
#include "core/difficulty_modes.h"

#include "core/const_vars.h"

#include <array>

namespace {

constexpr std::array<DifficultyMode, 4> kModes = {{
    {DifficultyModes::kBasic, "basic_level", "best_basic", 3, ConstVars::kLevel1Speed, ConstVars::kArcSpeed1},
    {DifficultyModes::kPro, "pro_level", "best_pro", 4, ConstVars::kLevel2Speed, ConstVars::kArcSpeed2},
    {DifficultyModes::kMaster, "master_level", "best_master", 4, ConstVars::kLevel3Speed, ConstVars::kArcSpeed3},
    {DifficultyModes::kApprentice, "easy_level", "best_apprentice", 3, ConstVars::kLevel4Speed, ConstVars::kArcSpeed4},
}};

} // namespace

const DifficultyMode* DifficultyModes::Find(int levelCode) {
    for (const DifficultyMode& mode : kModes) {
        if (mode.levelCode == levelCode) return &mode;
    }
    return nullptr;
}

// Codes outside 1 to 3 all lead to basic, so 0 and 9 give 1 just as 4 does.
int DifficultyModes::Next(int levelCode) { return levelCode >= kBasic && levelCode < kApprentice ? levelCode + 1 : kBasic; }
