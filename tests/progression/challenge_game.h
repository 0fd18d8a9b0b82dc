#pragma once

#include "progression/objective_model.h"
#include "tests/flow/main_screen_game.h"

#include <initializer_list>
#include <string>
#include <vector>

class HudController;
class ObjectivesPanel;

namespace progressiontest {

struct Goal {
    std::string text;
    int kind;
    int count;
};

/// A challenge level as the document would give it, ready for play.
ObjectiveModel Level(int number, int difficulty, int prizeId, int coinPrize, std::initializer_list<Goal> goals);

/// The main screen with its challenge panel: the player opens the challenges from the menu, pages,
/// plays a level and reads the result.
class ChallengeGame {
public:
    explicit ChallengeGame(flowtest::MainScreenGame::Options options = {});

    flowtest::MainScreenGame& g() { return game_; }
    testsupport::GameFixture& fixture() { return game_.game(); }
    GameManagerSingleton& manager() { return game_.manager(); }
    HudController& hud();

    /// Replaces the levels of the document with these.
    void UseLevels(std::vector<ObjectiveModel> levels);
    /// Taps the menu's challenge button and waits for the panel; false when it never shows.
    bool OpenChallenges();
    ObjectivesPanel& menuPanel();
    ObjectivesPanel& resultPanel();
    /// Taps the panel's play button and waits for the first piece.
    bool Play();
    /// Steps until the game is over; true when it ended.
    bool WaitForGameOver(int frames = 120);
    /// The rows of a panel that are on, as "1", "1-2", ... ("" for none).
    static std::string RowsOn(ObjectivesPanel& panel);
    std::vector<int> StoredProgress(int level);

private:
    flowtest::MainScreenGame game_;
};

} // namespace progressiontest
