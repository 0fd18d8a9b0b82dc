#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

/// The popups' entrance and, for the reward popup, its way out, which ends by removing it.
struct RewardPopupAnimations {
    static constexpr const char* kAppearState = "Appear";
    static constexpr const char* kContent = "Content";

    static std::shared_ptr<const engine::AnimatorController> Reward();
    static std::shared_ptr<const engine::AnimatorController> Simple();
};
