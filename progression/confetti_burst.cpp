/*
 * Makes the confetti from a named template and hands the caller a handle, which the caller later
 * gives back to Stop().
 */
#include "progression/confetti_burst.h"

#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"

engine::ObjectHandle ConfettiBurst::Start(engine::Runtime& rt, const std::string& confettiTemplate) {
    if (confettiTemplate.empty() || !rt.HasTemplate(confettiTemplate)) return {};
    engine::GameObject* burst = rt.Instantiate(confettiTemplate, kPosition);
    if (!burst) return {};
    burst->transform.SetRotation(kTurnDegrees);
    return burst;
}

void ConfettiBurst::Stop(engine::ObjectHandle& burst) {
    if (engine::GameObject* object = burst.get()) {
        for (auto* particles : object->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->Stop();
        object->Destroy();
    }
    // Emptied so that a repeated Stop() finds no object and does nothing.
    burst = {};
}
