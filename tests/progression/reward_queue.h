#pragma once

#include "engine/core/runtime.h"
#include "tests/support/game_fixture.h"

#include <string>
#include <vector>

class RewardPopup;

namespace progressiontest {

/// The numbers of the costumes queued for announcement, in queue order.
std::vector<int> QueuedAchievements();

/// The reward popup the player is looking at (not one on its way out), or null.
RewardPopup* OpenRewardPopup(engine::Runtime& rt);

/// What a reward popup announces: "costume N" or "level N".
std::string Announced(const RewardPopup& popup);

/// Waits for each reward popup in turn, notes what it announces and dismisses it with the back key,
/// until none follows within `patienceFrames`.
std::vector<std::string> DismissRewardPopups(testsupport::GameFixture& game, int patienceFrames = 90);

} // namespace progressiontest
