#pragma once

/// The four difficulty modes by level code: 1 basic, 2 pro, 3 master, 4 apprentice. Code 0 only
/// exists on a fresh install, before a mode has been chosen.
struct DifficultyMode {
    int levelCode = 0;
    /// Text keys of the mode's name and of its best score.
    const char* nameKey = "";
    const char* bestKey = "";
    /// Colours in play: apprentice and basic leave blue out.
    int colours = 0;
    /// Start falling speed (world units per second, negative is down) and throw duration (seconds).
    float startSpeed = 0.0f;
    float startArcSpeed = 0.0f;
};

class DifficultyModes {
public:
    static constexpr int kBasic = 1;
    static constexpr int kPro = 2;
    static constexpr int kMaster = 3;
    static constexpr int kApprentice = 4;

    /// The mode of a level code, or null for a code no mode has.
    static const DifficultyMode* Find(int levelCode);
    /// The code after this one in the cycle of the mode buttons: 1, 2, 3, 4, then 1 again.
    static int Next(int levelCode);
};
