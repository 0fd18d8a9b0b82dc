/*
 * Lets tests see which rewards are queued and watch them being announced. DismissRewardPopups
 * polls OpenRewardPopup frame by frame, notes the text from Announced and presses back, while
 * QueuedAchievements reads the checker's list without touching it.
 */
#include "tests/progression/reward_queue.h"

#include "progression/achievement_singleton_manager.h"
#include "progression/modal_popup.h"
#include "progression/reward_popup.h"

namespace progressiontest {

namespace {
constexpr int kFirstPopupFrames = 600;
}

std::vector<int> QueuedAchievements() {
    std::vector<int> numbers;
    // Without a checker the result is an empty list, the same as for an empty queue.
    if (const AchievementSingletonManager* checker = AchievementSingletonManager::instance) {
        for (const Achievement& achievement : checker->unlockedAchivements) numbers.push_back(achievement.costume.id);
    }
    return numbers;
}

RewardPopup* OpenRewardPopup(engine::Runtime& rt) {
    for (engine::GameObject* object : rt.FindAllWithTag(ModalPopup::kPopupTag)) {
        auto* popup = object->GetComponent<RewardPopup>();
        // Skipping popups on their way out keeps one popup from being noted twice.
        if (popup && !popup->isClosing() && !object->destroyRequested()) return popup;
    }
    return nullptr;
}

std::string Announced(const RewardPopup& popup) {
    if (popup.isLevelUnlocked) return "level " + std::to_string(popup.unlockedLevel);
    return "costume " + std::to_string(popup.costume.id);
}

std::vector<std::string> DismissRewardPopups(testsupport::GameFixture& game, int patienceFrames) {
    std::vector<std::string> seen;
    // Bounded: a chain that never ends is a fault the caller's expectations will show.
    for (int i = 0; i < 12; ++i) {
        // The first one waits for the end of the continue offer and the panel's entrance.
        const int patience = seen.empty() ? kFirstPopupFrames : patienceFrames;
        // The first wait that runs out ends the chain; if no popup comes at all, the list is
        // empty.
        if (!game.RunUntil([&] { return OpenRewardPopup(game.runtime()) != nullptr; }, patience)) break;
        seen.push_back(Announced(*OpenRewardPopup(game.runtime())));
        game.Step(20);
        game.Back();
        game.Step(2);
    }
    return seen;
}

} // namespace progressiontest
