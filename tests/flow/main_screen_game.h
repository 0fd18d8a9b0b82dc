#pragma once

#include "engine/math/vector2.h"
#include "services/games_service.h"
#include "tests/support/game_fixture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameManagerSingleton;
class GameOverMenu;
class GarbageItem;
class MainMenu;
class ScreenSetup;

namespace flowtest {

/// A games service with a signed-in player that remembers every score posted.
class RecordingGamesService : public GamesService {
public:
    bool signedIn = true;
    std::vector<std::pair<std::string, std::int64_t>> posted;
    int interactiveSignIns = 0;
    int leaderboardScreens = 0;

    bool IsSignedIn() const override { return signedIn; }
    void Authenticate(bool silent, SignInCallback callback) override {
        if (!silent) ++interactiveSignIns;
        if (callback) callback(signedIn);
    }
    void ReportScore(const std::string& board, std::int64_t score) override { posted.emplace_back(board, score); }
    void ShowLeaderboards() override { ++leaderboardScreens; }
};

/// The whole game booted headless up to its main screen, with what a player does there: press
/// buttons, lose a game with a wrong piece, wait for screens. Attaches a recording games service
/// for its lifetime.
class MainScreenGame {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        std::uint64_t seed = 5;
        std::function<void(platform::PreferenceStore&)> beforeBoot = {};
        std::string language = "English";
        /// Plays the splash and the first-run video (GameFixture::Setup::introduction).
        bool introduction = false;
        /// A player's very first start, whose first game is the tutorial.
        bool firstRun = false;
        /// The preference folder of an earlier run (a restart); a fresh one when empty.
        std::filesystem::path dataDir = {};
    };

    explicit MainScreenGame(Options options);
    MainScreenGame() : MainScreenGame(Options{}) {}
    ~MainScreenGame();

    testsupport::GameFixture& game() { return *game_; }
    engine::Runtime& rt() { return game_->runtime(); }
    platform::PreferenceStore& prefs() { return game_->prefs(); }
    RecordingGamesService& gamesService() { return games_; }

    ScreenSetup& screen();
    GameOverMenu& gameOver();
    MainMenu& menu();
    GameManagerSingleton& manager();

    /// Centre of an active canvas element, in the game's pixels (origin bottom-left).
    engine::Vector2 CentreOf(const std::string& name);
    /// Taps an active canvas element by name; false when there is none.
    bool TapElement(const std::string& name);
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames) { return game_->RunUntil(predicate, maxFrames); }

    /// Presses play and waits until the thrower's first piece has landed; false if it never does.
    bool PressPlayAndWaitForPiece();
    bool WaitForLandedPiece();
    /// The lowest piece in play that has landed, or null.
    GarbageItem* LowestLandedPiece();
    /// Swipes the lowest landed piece over a bin of another colour and sends it down; true once
    /// the game is over.
    bool LoseWithWrongPiece();
    /// Sets the score of the game in play and loses it with a wrong piece.
    bool EndGameWithScore(int score);
    /// Waits until the game-over panel has made its entrance (the retry opens).
    bool WaitForGameOverPanel();
    bool IsGameOverScreenShown();

private:
    RecordingGamesService games_;
    std::unique_ptr<testsupport::GameFixture> game_;
};

} // namespace flowtest
