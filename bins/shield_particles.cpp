/*
 * Drives the bubble over a shielded bin from growing to bursting. ScaleShield shows the bubble,
 * starts the glow for the bin's type and plays the growing animation. BreakShield starts the
 * sound, burst and screen flash, and the break animation's closing event then hides the object.
 * The shieldSprite flag joins the two: while it is set, LateUpdate keeps the bubble picture on the
 * renderer, and BreakShield clears it to leave the renderer to the animation.
 */
#include "bins/shield_particles.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "progression/player_state.h"
#include "services/sprite_background_scaler.h"

const char* ShieldParticles::ForceFieldState(int garbageType) {
    switch (garbageType) {
    case 1: return "BubbleforceField";
    case 2: return "BubbleforceFieldRed";
    case 3: return "BubbleforceFieldYellow";
    case 4: return "BubbleforceFieldBlue";
    default: return "";
    }
}

const char* ShieldParticles::PopTrigger(int garbageType) {
    switch (garbageType) {
    case 1: return "greenPop";
    case 2: return "redPop";
    case 3: return "yellowPop";
    case 4: return "bluePop";
    default: return "";
    }
}

void ShieldParticles::Awake() {
    // Handles already set on the component are kept; only empty ones are looked up on this object.
    if (!shield) shield = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!shieldAnimator) shieldAnimator = gameObject().GetComponent<engine::Animator>();
    isMuted = PlayerState::IsSoundMuted();
}

void ShieldParticles::LateUpdate() {
    if (!shieldSprite) return;
    // The path check means the picture is set again only after something else has changed it.
    if (auto* picture = shield.get(); picture && picture->sprite.path != shieldImg) picture->SetSprite(shieldImg);
}

void ShieldParticles::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kDestroyEvent) DestroyShieldBubble();
}

void ShieldParticles::ShieldImage() {
    shieldSprite = true;
    // A bubble shown again after a burst must not keep the burst's faded pose.
    if (auto* animator = shieldAnimator.get(); animator && !animator->IsInState(kIdleState) && !animator->IsInState(kScaleState)) {
        animator->Play(kIdleState);
    }
    if (forceField) forceField->gameObject().SetActive(true);
}

void ShieldParticles::ScaleShield(int garbageType) {
    ShieldImage();
    PlayShieldForceField(garbageType);
    if (auto* animator = shieldAnimator.get()) animator->Play(kScaleState);
}

void ShieldParticles::PlayShieldForceField(int garbageType) {
    const std::string state = ForceFieldState(garbageType);
    // A type without a glow leaves the current glow as it was.
    if (state.empty()) return;
    if (forceField) {
        forceField->gameObject().SetActive(true);
        forceField->Play(state);
    }
}

void ShieldParticles::BreakShield(int type) {
    if (!isMuted && shieldBreakSFX) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
            source->clip = shieldBreakSFX;
            source->Play();
        }
    }
    shieldSprite = false;
    if (auto* animator = shieldAnimator.get()) animator->Play(kBreakState);
    PlayShieldPop(type);
    if (auto* burst = shards.get()) burst->Play();
    if (!tntShieldBreak.empty()) {
        const engine::Camera* camera = engine::Camera::main(runtime());
        // The flash is centred on the camera, not on the bin, and z is put to 0 so that it does
        // not take over the camera's depth. Without a camera it lands at the origin.
        engine::Vector3 centre = camera ? camera->transform().position() : engine::Vector3{};
        centre.z = 0.0f;
        if (engine::GameObject* flash = runtime().Instantiate(tntShieldBreak, centre)) {
            if (auto* picture = flash->GetComponent<engine::SpriteRenderer>(); picture && picture->sprite.valid()) {
                // The scale goes back to 1 before WorldSize is read, so the covering scale is
                // worked out from the unscaled picture.
                flash->transform.localScale = {1.0f, 1.0f};
                flash->transform.localScale = SpriteBackgroundScaler::CoveringScale(runtime(), picture->WorldSize());
            }
        }
    }
}

void ShieldParticles::PlayShieldPop(int garbageType) {
    const std::string trigger = PopTrigger(garbageType);
    if (trigger.empty()) return;
    if (auto* animator = shieldAnimator.get()) animator->SetTrigger(trigger);
}

void ShieldParticles::DestroyShieldBubble() { gameObject().SetActive(false); }
