#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

/// The animations of the main screen's own pieces. Each controller rests in a state without
/// tracks, so that it touches nothing until one of its animations is played.
struct FlowAnimations {
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kAppearState = "Appear";

    /// The game-over screen: the title shrinking into place, with the screen's three event marks.
    static std::shared_ptr<const engine::AnimatorController> GameOverScreen();
    /// The game-over buttons popping in.
    static std::shared_ptr<const engine::AnimatorController> GameOverPanel();
    /// The world picture easing back from the recycle-chain tint.
    static std::shared_ptr<const engine::AnimatorController> Background();
    /// The recycle-chain sky fading in, and out again at the end of the chain.
    static std::shared_ptr<const engine::AnimatorController> RecycleChainSky();
};
