/*
 * Ends a combo burst: on the animation's closing event it freezes the animator, hides the object
 * and has its bin light the flame.
 */
#include "bins/explosion_fx.h"

#include "bins/trash_can.h"
#include "engine/animation/animator.h"

void ExplosionFX::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kFinishedEvent) explosionAnimationFinished();
}

void ExplosionFX::explosionAnimationFinished() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->speed = 0.0f;
    gameObject().SetActive(false);
    if (auto* bin = trashCan.get()) bin->StartComboFire();
}
