/*
 * Builds the objects behind the power-up template names. Registration hands the runtime one
 * builder per name; a builder creates its root object, hangs pictures on it or on child objects,
 * adds an animator where the effect is animated, and wires the component that drives it. That
 * component gets handles to the children it works on, so children are made before they are
 * assigned. Some effects refer to others by template name instead of building them: the bomb blast
 * names its particles and the garbage rain names its ground, so those names have to be registered
 * too.
 */
#include "powerups/power_up_prefabs.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "powerups/explosion_power_up.h"
#include "powerups/garbage_rain.h"
#include "powerups/play_field_power_ups.h"
#include "powerups/power_up.h"
#include "powerups/power_up_animations.h"
#include "powerups/recycle_chain.h"
#include "powerups/recycle_explosion.h"
#include "powerups/slowmo_clock.h"
#include "services/sprite_background_scaler.h"

#include <string>

namespace {

using namespace engine;

// Everything of the power-ups is drawn over the pieces; the canvases stay on top of it.
constexpr const char* kEffectsLayer = "Foreground";
// The bases lie ten apart so that small offsets stay within their group: smoke 29, shockwave 30,
// sparks 31, burst 32, then flashes at 40 and 41, and pickups from 49 to 51.
constexpr int kBlastOrder = 30;
constexpr int kFlashOrder = 40;
constexpr int kPickupOrder = 50;

// More pixels per unit draw a picture smaller: 300 pixels span 2.5 units at 120, 2 at 150 and 1 at
// 300.
constexpr float kPickupPixelsPerUnit = 120.0f;
constexpr float kPickupRadius = 0.7f;
constexpr int kPickupSpeed = 2;
constexpr float kBlastPixelsPerUnit = 150.0f;
constexpr float kWatchPixelsPerUnit = 300.0f;
constexpr float kRainGroundWidth = 16.0f;
constexpr float kRainGroundHeight = 1.0f;
constexpr float kRainWallThickness = 1.0f;
constexpr float kRainWallHeight = 30.0f;

// Returns the new renderer so that a builder can hand it on, as the pickup does with its icon.
SpriteRenderer& Picture(GameObject& object, const std::string& path, float pixelsPerUnit, int order) {
    auto* picture = object.AddComponent<SpriteRenderer>();
    picture->SetSprite(path, pixelsPerUnit);
    picture->sortingLayerName = kEffectsLayer;
    picture->sortingOrder = order;
    return *picture;
}

GameObject& Child(Runtime& rt, GameObject& parent, const char* name) { return rt.CreateObject(name, &parent.transform); }

// The three pictures are separate children around the root, which holds the touch target, the
// animator and the behaviour.
GameObject* BuildPickup(Runtime& rt) {
    auto& pickup = rt.CreateObject(kPowerUpPrefab);
    Picture(Child(rt, pickup, "Glow"), "Powerups/pickup_glow", kPickupPixelsPerUnit, kPickupOrder - 1);
    auto& icon = Child(rt, pickup, "Icon");
    SpriteRenderer& iconPicture = Picture(icon, "Powerups/pickup_bomb", kPickupPixelsPerUnit, kPickupOrder);
    auto& pop = Child(rt, pickup, "Pop");
    Picture(pop, "Powerups/pickup_pop", kPickupPixelsPerUnit, kPickupOrder + 1);
    // The pop is drawn at 51, above the icon at 50, and would cover it during the fall if it
    // started active.
    pop.SetActive(false);

    // A generous target: a thumb on a falling pickup is seldom on its centre.
    auto* target = pickup.AddComponent<CircleCollider2D>();
    target->isTrigger = true;
    target->radius = kPickupRadius;
    auto* animator = pickup.AddComponent<Animator>();
    animator->controller = PowerUpAnimations::Pickup();

    auto* powerUp = pickup.AddComponent<PowerUp>();
    powerUp->speed = kPickupSpeed;
    // Same order as the kinds in PowerUpType, from bomb at 0 to slowmo at 4, so a new kind needs
    // its picture at its own index.
    powerUp->powerUps = {"Powerups/pickup_bomb", "Powerups/pickup_chain", "Powerups/pickup_heart", "Powerups/pickup_multiplier",
                         "Powerups/pickup_slowmo"};
    powerUp->pixelsPerUnit = kPickupPixelsPerUnit;
    // The icon's renderer, not the glow's or the pop's; it shows the bomb until another picture is
    // set.
    powerUp->spriteRenderer = &iconPicture;
    powerUp->animator = animator;
    return &pickup;
}

// Settings shared by the bomb's sparks and smoke: a short emission thrown in every direction,
// drawn just above the shockwave. The caller adds counts, speeds and colours, and can override the
// order afterwards.
ParticleSystem& Spray(GameObject& object, const char* picture) {
    auto* spray = object.AddComponent<ParticleSystem>();
    spray->duration = 0.1f;
    spray->sprites = {picture};
    spray->sortingLayerName = kEffectsLayer;
    spray->sortingOrder = kBlastOrder + 1;
    spray->spread = 360.0f;
    return *spray;
}

GameObject* BuildBombParticles(Runtime& rt) {
    auto& debris = rt.CreateObject(kBombParticlesPrefab);
    // The sparks live longest, so the object goes when they are done, with the boom played out.
    ParticleSystem& sparks = Spray(debris, "Effects/spark");
    // Sparks last up to 1.1 s and smoke up to 0.9 s. Smoke made to outlive the sparks would be cut
    // off, because it is a child of the object they destroy.
    sparks.burstCount = 18;
    sparks.lifetime = {0.6f, 1.1f};
    sparks.startSpeed = {3.0f, 6.5f};
    sparks.gravity = 7.0f;
    sparks.startSize = 0.28f;
    sparks.endSize = 0.06f;
    sparks.startColor = Color::FromHex(0xFFE27A);
    sparks.endColor = Color::FromHex(0xFF7A2F).WithAlpha(0.0f);
    sparks.startRotation = {0.0f, 360.0f};
    sparks.rotationSpeed = {-540.0f, 540.0f};
    sparks.stopAction = ParticleStopAction::Destroy;

    ParticleSystem& smoke = Spray(Child(rt, debris, "Smoke"), "Effects/smoke_puff");
    smoke.burstCount = 6;
    smoke.lifetime = {0.5f, 0.9f};
    smoke.startSpeed = {0.4f, 1.4f};
    // Negative gravity lets the smoke rise while the sparks, at 7, fall.
    smoke.gravity = -1.2f;
    smoke.startSize = 0.45f;
    smoke.endSize = 0.95f;
    smoke.startColor = Color{1.0f, 1.0f, 1.0f, 0.85f};
    smoke.endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Replaces the order set by Spray, 31, with 29, so the smoke lies under both the shockwave and
    // the sparks.
    smoke.sortingOrder = kBlastOrder - 1;

    debris.AddComponent<AudioSource>();
    return &debris;
}

// The shockwave takes order 30 and the burst 32, which leaves 31 between them for the sparks.
GameObject* BuildBombBlast(Runtime& rt) {
    auto& blast = rt.CreateObject(kPowerUpExplosionPrefab);
    Picture(Child(rt, blast, "Shockwave"), "Powerups/bomb_shockwave", kBlastPixelsPerUnit, kBlastOrder);
    Picture(Child(rt, blast, "Burst"), "Effects/bomb_blast", kBlastPixelsPerUnit, kBlastOrder + 2);
    blast.AddComponent<Animator>()->controller = PowerUpAnimations::BombBlast();
    auto* explosion = blast.AddComponent<ExplosionPowerUp>();
    // A template name, not an object: the particles are no part of the blast and do not end with
    // it.
    explosion->explosionParticles = kBombParticlesPrefab;
    explosion->sfx = rt.System<AudioSystem>().LoadClip("Sounds/explosionPowerUpSFX");
    return &blast;
}

// Uses RecycleExplosion without a piece: Start stretches the picture over the view, and the
// closing event destroys the object.
GameObject* BuildBombFlash(Runtime& rt) {
    auto& flash = rt.CreateObject(kBombFlashPrefab);
    Picture(flash, "Powerups/bomb_flash", 100.0f, kFlashOrder);
    flash.AddComponent<Animator>()->controller = PowerUpAnimations::ScreenFlash();
    flash.AddComponent<RecycleExplosion>()->coverScreen = true;
    return &flash;
}

// The piece to remove is not known here; it is handed over through SetGarbageToRemove on the
// finished object. Without one, the blast plays and goes.
GameObject* BuildRecycleBlast(Runtime& rt) {
    auto& blast = rt.CreateObject(kRecycleExplosionPrefab);
    Picture(blast, "Effects/recycle_blast", kBlastPixelsPerUnit, kBlastOrder);
    blast.AddComponent<Animator>()->controller = PowerUpAnimations::RecycleBlast();
    blast.AddComponent<RecycleExplosion>();
    return &blast;
}

GameObject* BuildRecycleChain(Runtime& rt) {
    auto& chain = rt.CreateObject(kRecycleChainPrefab);
    auto& overlay = Child(rt, chain, "Overlay");
    Picture(overlay, "Powerups/chain_tint", 100.0f, kFlashOrder);
    // The overlay may be stretched out of proportion, so it gets the scaler. The sign gets none,
    // as RecycleChain::Start fits it with one scale for both axes to keep it round.
    overlay.AddComponent<SpriteBackgroundScaler>();
    auto& sign = Child(rt, chain, "Sign");
    Picture(sign, "Powerups/chain_sign", 100.0f, kFlashOrder + 1);
    chain.AddComponent<AudioSource>();
    chain.AddComponent<Animator>()->controller = PowerUpAnimations::RecycleChainOpening();
    auto* effect = chain.AddComponent<RecycleChain>();
    effect->overlay = &overlay;
    effect->sign = &sign;
    // RecycleChain plays this in Awake through the AudioSource added above, and skips the sound if
    // the clip is null.
    effect->initSFX = rt.System<AudioSystem>().LoadClip("Sounds/initSFX");
    return &chain;
}

GameObject* BuildSlowmoClock(Runtime& rt) {
    auto& clock = rt.CreateObject(kSlowmoClockPrefab);
    auto& overlay = Child(rt, clock, "Overlay");
    Picture(overlay, "Powerups/slowmo_overlay", 100.0f, kFlashOrder);
    auto& watch = Child(rt, clock, "Watch");
    Picture(watch, "Powerups/slowmo_clock", kWatchPixelsPerUnit, kPickupOrder);
    // The hand is a child of the watch, so it follows the watch's movement and scale, and it is
    // drawn one step above it.
    Picture(Child(rt, watch, "Hand"), "Powerups/slowmo_hand", kWatchPixelsPerUnit, kPickupOrder + 1);
    clock.AddComponent<Animator>()->controller = PowerUpAnimations::SlowmoClock();
    auto* effect = clock.AddComponent<SlowmoClock>();
    effect->overlay = &overlay;
    effect->watch = &watch;
    return &clock;
}

GameObject* BuildRainGround(Runtime& rt) {
    auto& ground = rt.CreateObject(kRainGroundPrefab);
    auto* floor = ground.AddComponent<BoxCollider2D>();
    floor->size = {kRainGroundWidth, kRainGroundHeight};
    // Walls just outside the view, or round pieces would roll along the ground and out of sight.
    const Camera* camera = Camera::main(rt);
    // Without a main camera the walls stand at the ends of the floor, 8 units from the middle.
    const float halfWidth = camera ? camera->halfWidth() : kRainGroundWidth * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        auto& wall = Child(rt, ground, side < 0.0f ? "LeftWall" : "RightWall");
        // Half the thickness is added so that the inner face meets the edge of the view: at a half
        // width of 5 the right wall is centred at 5.5 and spans 5 to 6. Raised by half its height,
        // it reaches from the ground's centre line up to 30.
        wall.transform.localPosition = {side * (halfWidth + kRainWallThickness * 0.5f), kRainWallHeight * 0.5f, 0.0f};
        wall.AddComponent<BoxCollider2D>()->size = {kRainWallThickness, kRainWallHeight};
    }
    return &ground;
}

// The two colliders are looked up by name while the rain is built, so they must exist by then; the
// ground is passed as a template name.
GameObject* BuildGarbageRain(Runtime& rt) {
    auto& rain = rt.CreateObject(kGarbageRainPrefab);
    auto* shower = rain.AddComponent<GarbageRain>();
    shower->boxCollider = rt.Find("BoxCollider");
    shower->floorCollider = rt.Find("FloorCollider");
    shower->groundCollider = kRainGroundPrefab;
    return &rain;
}

} // namespace

// Each template is registered under the same name its builder gives the root object, so the two
// must change together.
void RegisterPowerUpPrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(kPowerUpPrefab, BuildPickup);
    runtime.RegisterTemplate(kPowerUpExplosionPrefab, BuildBombBlast);
    runtime.RegisterTemplate(kBombParticlesPrefab, BuildBombParticles);
    runtime.RegisterTemplate(kBombFlashPrefab, BuildBombFlash);
    runtime.RegisterTemplate(kRecycleExplosionPrefab, BuildRecycleBlast);
    runtime.RegisterTemplate(kRecycleChainPrefab, BuildRecycleChain);
    runtime.RegisterTemplate(kSlowmoClockPrefab, BuildSlowmoClock);
    runtime.RegisterTemplate(kRainGroundPrefab, BuildRainGround);
    runtime.RegisterTemplate(kGarbageRainPrefab, BuildGarbageRain);
    runtime.RegisterTemplate(kPlayFieldPowerUpsPrefab, [](Runtime& rt) -> GameObject* {
        auto& module = rt.CreateObject(kPlayFieldPowerUpsPrefab);
        module.AddComponent<PlayFieldPowerUps>();
        return &module;
    });
}
