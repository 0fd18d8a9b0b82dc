/*
 * Builds the scale animations that make popups spring in and the reward popup shrink away. Each
 * controller is built on the first request and then shared by every popup that asks for it, which
 * is why it is handed out as const.
 */
#include "progression/reward_popup_animations.h"

#include "engine/animation/animator_controller.h"
#include "progression/reward_popup.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;

namespace {

// Both axes get the same keys to keep the proportions. The first curve copies them and the second
// may move them, so the order matters.
void Scale(AnimationClip& clip, std::vector<engine::FloatKey> keys) {
    clip.AddCurve(RewardPopupAnimations::kContent, AnimatedProperty::ScaleX, keys);
    clip.AddCurve(RewardPopupAnimations::kContent, AnimatedProperty::ScaleY, std::move(keys));
}

std::shared_ptr<AnimationClip> Appear() {
    auto appear = std::make_shared<AnimationClip>(RewardPopupAnimations::kAppearState, 0.4f, false);
    // Grows from a fifth of full size, overshoots to 1.08, dips to 0.97 and settles at exactly 1
    // as the clip ends at 0.4 seconds.
    Scale(*appear, {{0.0f, 0.2f}, {0.22f, 1.08f}, {0.32f, 0.97f}, {0.4f, 1.0f}});
    return appear;
}

} // namespace

std::shared_ptr<const AnimatorController> RewardPopupAnimations::Reward() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto away = std::make_shared<AnimationClip>(RewardPopup::kPopInState, 0.3f, false);
        Scale(*away, {{0.0f, 1.0f}, {0.1f, 1.08f}, {0.3f, 0.0f}});
        // Placed at the clip's full length, when the scale has reached 0, so the popup is removed
        // after it has shrunk out of sight. If the clip's length changes, this time and the last
        // key must follow.
        away->AddEvent(0.3f, RewardPopup::kRemoveEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState(kAppearState, Appear());
        built->AddState(RewardPopup::kPopInState, away);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RewardPopupAnimations::Simple() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>();
        built->AddState(kAppearState, Appear());
        return built;
    }();
    return controller;
}
