#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

/// The animator controllers of a bin and of the effects it owns, built once and shared.
namespace TrashCanAnimations {

/// "Idle" and the "TrashCanBounce" of a good catch.
std::shared_ptr<const engine::AnimatorController> Bin();
/// The looping flame states "ComboFireGreen" to "ComboFireBlue".
std::shared_ptr<const engine::AnimatorController> ComboFire();
/// The burst, one state per colour, entered by the triggers "ExplosionFXGreen" to "ExplosionFXBlue";
/// each ends with the event that hands over to the flame.
std::shared_ptr<const engine::AnimatorController> ComboExplosion();
/// The shield bubble: "ShieldScale" when it comes, "ShieldBreak" with a pop in the bin's colour when it goes.
std::shared_ptr<const engine::AnimatorController> Shield();
/// The coloured glow inside the bubble: "BubbleforceField", "BubbleforceFieldRed", "BubbleforceFieldYellow",
/// "BubbleforceFieldBlue".
std::shared_ptr<const engine::AnimatorController> ShieldForceField();
/// The flash over the screen when a shield breaks; it hides itself at the end.
std::shared_ptr<const engine::AnimatorController> ShieldBreakFlash();

} // namespace TrashCanAnimations
