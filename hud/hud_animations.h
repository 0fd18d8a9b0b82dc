#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

/// The animator controllers of the heads-up display, built once and shared.
namespace HudAnimations {

/// The score's bounce on "bounceScore".
std::shared_ptr<const engine::AnimatorController> Score();
/// The shine behind the score, popping in on "scrollShineRotation".
std::shared_ptr<const engine::AnimatorController> Shine();
/// The congratulation splash: "EcoTextShow", which ends by hiding it.
std::shared_ptr<const engine::AnimatorController> EcoText();
/// A popup's pop, fade and removal.
std::shared_ptr<const engine::AnimatorController> Popup();

} // namespace HudAnimations
