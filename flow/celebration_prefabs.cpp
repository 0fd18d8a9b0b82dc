#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "flow/flow_animations.h"
#include "flow/flow_prefabs.h"
#include "services/hide_animated_object.h"
#include "services/sprite_background_scaler.h"

#include <string>

namespace {

using namespace engine;

constexpr int kConfettiPieces = 8;

/// One spray of paper bits; two of them, aimed apart, make the burst.
void Spray(Runtime& rt, Transform& parent, const char* name, float direction, int count) {
    auto& spray = rt.CreateObject(name, &parent);
    auto* paper = spray.AddComponent<ParticleSystem>();
    paper->duration = 2.5f;
    paper->burstCount = count;
    paper->emissionRate = 14.0f;
    paper->maxParticles = 220;
    paper->lifetime = {2.4f, 3.6f};
    paper->startSpeed = {4.0f, 8.5f};
    paper->direction = direction;
    paper->spread = 50.0f;
    paper->gravity = 5.5f;
    paper->startSize = 0.22f;
    paper->endSize = 0.18f;
    paper->startColor = Color::White();
    paper->endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    paper->startRotation = {0.0f, 360.0f};
    paper->rotationSpeed = {-360.0f, 360.0f};
    for (int i = 0; i < kConfettiPieces; ++i) paper->sprites.push_back("GameOver/confetti_" + std::to_string(i));
    paper->sortingLayerName = "Foreground";
    paper->sortingOrder = 40;
}

GameObject* BuildConfetti(Runtime& rt) {
    auto& confetti = rt.CreateObject(kConfettiPrefab);
    // The burst is turned as a whole; the sprays point up and to both sides of it.
    Spray(rt, confetti.transform, "SprayUp", 100.0f, 70);
    Spray(rt, confetti.transform, "SprayWide", 150.0f, 50);
    return &confetti;
}

GameObject* BuildRecycleChainSky(Runtime& rt) {
    auto& sky = rt.CreateObject(kRecycleChainSkyPrefab);
    auto* picture = sky.AddComponent<SpriteRenderer>();
    picture->SetSprite("Skies/recycle_chain_sky");
    picture->sortingLayerName = "Background";
    // In front of the sky, behind the world picture, which is see-through above its skyline.
    picture->sortingOrder = -15;
    sky.AddComponent<SpriteBackgroundScaler>();
    sky.AddComponent<Animator>()->controller = FlowAnimations::RecycleChainSky();
    sky.AddComponent<HideAnimatedObject>();
    return &sky;
}

} // namespace

void RegisterCelebrationPrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(kConfettiPrefab, BuildConfetti);
    runtime.RegisterTemplate(kRecycleChainSkyPrefab, BuildRecycleChainSky);
}
