/*
 * Steers the challenge mode on a running main screen and builds levels for it. The constructor
 * waits until the manager has its levels, after which UseLevels can swap in a test's own. A test
 * then goes through OpenChallenges, Play and WaitForGameOver in that order, each reporting false
 * when its step is not reached in time. The result is read from the panel's rows and from the
 * stored preferences.
 */
#include "tests/progression/challenge_game.h"

#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "flow/game_over_menu.h"
#include "hud/hud_controller.h"
#include "platform/storage/preference_store.h"
#include "progression/custom_toggle.h"
#include "progression/objectives_panel.h"

#include <stdexcept>

namespace progressiontest {

// Fills the model's numbered fields from a list, with room for three goals. With two goals the
// third slot keeps the model's defaults.
ObjectiveModel Level(int number, int difficulty, int prizeId, int coinPrize, std::initializer_list<Goal> goals) {
    ObjectiveModel level;
    level.level = number;
    level.difficulty = difficulty;
    level.prizeId = prizeId;
    level.coinPrize = coinPrize;
    std::string* texts[] = {&level.objective1, &level.objective2, &level.objective3};
    int* kinds[] = {&level.objective1Tag, &level.objective2Tag, &level.objective3Tag};
    int* counts[] = {&level.count1, &level.count2, &level.count3};
    int i = 0;
    for (const Goal& goal : goals) {
        *texts[i] = goal.text;
        *kinds[i] = goal.kind;
        *counts[i] = goal.count;
        ++i;
    }
    // Has to come after the fields are filled, as it prepares the model from them for play.
    level.SetArrayControllers();
    return level;
}

ChallengeGame::ChallengeGame(flowtest::MainScreenGame::Options options) : game_(options) {
    // The document arrives a few frames after the game manager; wait so that it cannot overwrite a
    // test's levels later.
    if (!game_.RunUntil([this] { return !manager().objectives.empty(); }, 60)) throw std::runtime_error("no levels");
}

HudController& ChallengeGame::hud() { return *game_.rt().Find("HUD")->GetComponent<HudController>(); }

void ChallengeGame::UseLevels(std::vector<ObjectiveModel> levels) { manager().objectives = std::move(levels); }

ObjectivesPanel& ChallengeGame::menuPanel() {
    // The panel is inactive until the challenges are opened, so a plain Find would not do here.
    return *game_.rt().FindIncludingInactive("ChallengePanel")->GetComponent<ObjectivesPanel>();
}

ObjectivesPanel& ChallengeGame::resultPanel() {
    return *game_.gameOver().objectivesPanel->GetComponentInChildren<ObjectivesPanel>(true);
}

bool ChallengeGame::OpenChallenges() {
    if (!game_.TapElement("UnlimitedModeButton")) return false;
    // Being active is not enough: the panel also has to have set itself up before its rows and
    // buttons can be used.
    return game_.RunUntil(
        [this] {
            ObjectivesPanel& panel = menuPanel();
            return panel.gameObject().activeInHierarchy() && panel.isInitialised();
        },
        300);
}

bool ChallengeGame::Play() {
    if (!game_.TapElement("ChallengePlayButton")) return false;
    return game_.WaitForLandedPiece();
}

bool ChallengeGame::WaitForGameOver(int frames) {
    return game_.RunUntil([this] { return manager().gameOver; }, frames);
}

// Rows are numbered from 1 and joined by dashes, so with the first and third of three on the
// result is "1-3".
std::string ChallengeGame::RowsOn(ObjectivesPanel& panel) {
    std::string on;
    for (std::size_t i = 0; i < panel.objectives.size(); ++i) {
        if (!panel.objectives[i]->isOn()) continue;
        if (!on.empty()) on += "-";
        on += std::to_string(i + 1);
    }
    return on;
}

// Reads three keys whatever the number of goals. Level 2 gives objective1_2, objective2_2 and
// objective3_2, with the objective first and the level last.
std::vector<int> ChallengeGame::StoredProgress(int level) {
    std::vector<int> stored;
    for (int k = 1; k <= 3; ++k) {
        stored.push_back(game_.prefs().GetInt("objective" + std::to_string(k) + "_" + std::to_string(level)));
    }
    return stored;
}

} // namespace progressiontest
