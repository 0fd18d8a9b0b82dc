#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

/// The hint hand's animations: tap the play button, drag the piece onto it, drag it to the gift.
/// They run on real time and rest in a state that keeps the hands and the text hidden.
struct MainMenuAnimations {
    /// Canvas units from the piece to the play button and to the gift button.
    static constexpr float kToPlayY = 300.0f;
    static constexpr float kToGiftX = -260.0f;

    static std::shared_ptr<const engine::AnimatorController> Hand();
};
