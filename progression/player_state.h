#pragma once

#include <string>

/// The costume the thrower wears, as the stored preferences describe it.
struct CostumeInUse {
    /// Resource path of the idle picture; empty for the built-in default costume.
    std::string idle;
    /// Resource path of the jumping picture.
    std::string jump;
    bool faceFront = false;

    bool isDefault() const { return idle.empty(); }
};

/// The rules every reader and writer of the player's stored state shares: what an absent key
/// stands for, the flags, the counters and the score records. Nothing is cached; each call reads
/// the stored preferences when it is made and writes at the moment of change. The coins are
/// CoinWallet's.
class PlayerState {
public:
    static constexpr const char* kDefaultWorld = "Worlds/world1";
    static constexpr int kMaxCountedPlays = 10;

    // ---- Values derived on read ---------------------------------------------------------------
    /// The level code of the next game: 1 basic, 2 pro, 3 master, 4 apprentice. A fresh install
    /// (0) plays basic, and so does any value no mode has, which would otherwise index past the
    /// tables of modes.
    static int LevelCode();
    /// Stores 1 when the stored level code is 0 or less, as the game screen does when it opens.
    static void EnsureStoredLevelCode();
    /// Resource path of the chosen world's background. Empty, or a path that could leave the
    /// content folder, becomes world 1, which is also written back.
    static std::string SelectedWorld();
    /// Number of the chosen world's sky; 0 (or less) means world 1.
    static int SelectedSky();
    /// At every start: a first start selects world 1, and world 1 is always owned.
    static void ApplyWorldDefaultsAtStart();
    /// A stored picture path that could leave the content folder gives the default costume.
    static CostumeInUse CurrentCostume();

    // ---- Flags --------------------------------------------------------------------------------
    /// Any non-zero value unlocks: the daily reward stores the costume's number rather than 1.
    static bool IsCostumeUnlocked(int id);
    static void UnlockCostume(int id);
    static bool IsWorldOwned(int id);
    static bool IsPowerupOwned(int id);
    /// The power-ups that fall during a game are those stored as exactly 1.
    static bool IsPowerupInPlay(int id);
    /// Basic and apprentice are always open; pro and master once their flag is set.
    static bool IsLevelOpen(int levelCode);
    static bool IsTutorialPending();
    /// The guided first game is played: the next game is a normal one.
    static void MarkTutorialDone();
    static bool IsSoundMuted();
    static void SetSoundMuted(bool muted);
    static bool IsVibrationOff();
    static void SetVibrationOff(bool off);

    // ---- Counters and records -----------------------------------------------------------------
    /// Counts a started game, up to kMaxCountedPlays and no further.
    static void CountGamePlayed();
    /// Stores the score as the mode's best when it beats the stored one (a tie keeps it); true
    /// when stored.
    static bool SaveBestScore(int levelCode, int score);
    /// Adds a final score to the running total "maxScoreKey", saturating like the wallet; returns
    /// the new total.
    static int AddToTotalScore(int score);
};
