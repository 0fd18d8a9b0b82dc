/*
 * Builds the bins and their effects as object trees and registers each builder under its template
 * name. A bin gets its picture, trigger and animator first, then lip, sign and shield, and last
 * the TrashCan component, which receives handles to those parts. Flame, explosion and screen flash
 * are templates of their own, which the bin and its shield refer to by name. Child names and
 * scales set here have to agree with the paths and keys of the clips in TrashCanAnimations.
 */
#include "bins/trash_can_prefab.h"

#include "bins/explosion_fx.h"
#include "bins/shield_particles.h"
#include "bins/trash_can.h"
#include "bins/trash_can_animations.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/hide_animated_object.h"

#include <string>

namespace {

using namespace engine;

/// The flash of a breaking shield goes once it has faded.
class SelfRemovingFlash : public Component {
public:
    void OnAnimationEvent(const std::string& eventName) override {
        if (eventName == HideAnimatedObject::kHideEvent) gameObject().Destroy();
    }
};

// The bin is built at half scale: its art is drawn large, and the trigger box below is measured
// in the bin's own units.
constexpr float kBinScale = 0.5f;
// With the half scale applied, 57 picture pixels cover half a world unit, which makes 114 pixels
// per world unit. A larger value passed to Picture draws the art smaller.
constexpr float kBinPixelsPerUnit = 57.0f;
// A tall trigger whose top lies just under the rim, so a piece is caught as it drops into the
// mouth; below, it reaches past the bottom of the screen. Long screens lower it a little more.
constexpr Vector2 kTriggerSize{2.6f, 5.6f};
// Half the height is 2.8, so the box runs from -5.1 to 0.5 in bin units. At half scale that is
// 2.55 below and 0.25 above the bin's centre.
constexpr float kTriggerOffsetY = -2.3f;
// The orders used inside this layer are lip 0, sign 3, shield 6, glow and shards 7, explosion 10
// and screen flash 20. A new picture has to find its place among them.
constexpr const char* kLipLayer = "Foreground";

struct BinColour {
    int type;
    const char* name;
    const char* tag;
};

// Rows must follow the order of kTrashCanPrefabs, because registration pairs the two arrays by
// index. Type and tag name the same colour, and the ring hand-over copies both, so they have to
// stay in step.
constexpr BinColour kBinColours[4] = {
    {1, "green", "GarbageType1"},
    {2, "red", "GarbageType2"},
    {3, "yellow", "GarbageType3"},
    {4, "blue", "GarbageType4"},
};

SpriteRenderer* Picture(GameObject& object, const std::string& path, float pixelsPerUnit, const char* layer, int order) {
    auto* picture = object.AddComponent<SpriteRenderer>();
    picture->SetSprite(path, pixelsPerUnit);
    picture->sortingLayerName = layer;
    picture->sortingOrder = order;
    return picture;
}

GameObject* BuildShield(Runtime& rt, Transform& bin) {
    auto& shieldObject = rt.CreateObject("Shield", &bin);
    // A little above the bin's centre, so that the bubble takes in the open lid.
    shieldObject.transform.localPosition = {0.0f, 0.3f, 0.0f};
    Picture(shieldObject, "Effects/shield", kBinPixelsPerUnit * 1.15f, kLipLayer, 6);
    shieldObject.AddComponent<Animator>()->controller = TrashCanAnimations::Shield();

    // The shield's pop clips switch this child off by its name, so a new name here needs the same
    // change in their path.
    auto& glow = rt.CreateObject("ForceField", &shieldObject.transform);
    Picture(glow, "Effects/shield_green", kBinPixelsPerUnit * 1.15f, kLipLayer, 7);
    glow.AddComponent<Animator>()->controller = TrashCanAnimations::ShieldForceField();
    glow.SetActive(false);

    auto& shards = rt.CreateObject("Shards", &shieldObject.transform);
    auto* burst = shards.AddComponent<ParticleSystem>();
    // The shards wait for an explicit start and do not repeat: one burst throws twelve pieces out
    // in all directions.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 0.1f;
    burst->burstCount = 12;
    burst->lifetime = {0.35f, 0.6f};
    burst->startSpeed = {2.5f, 5.0f};
    burst->spread = 360.0f;
    burst->gravity = 6.0f;
    burst->startSize = 0.35f;
    burst->endSize = 0.1f;
    burst->rotationSpeed = {-400.0f, 400.0f};
    burst->sprites = {"Effects/shield_shard_0", "Effects/shield_shard_1", "Effects/shield_shard_2", "Effects/shield_shard_3"};
    burst->sortingLayerName = kLipLayer;
    burst->sortingOrder = 7;

    // Added after the glow and the shards, because it takes handles to the animator of the one and
    // the particle system of the other.
    auto* particles = shieldObject.AddComponent<ShieldParticles>();
    particles->shieldImg = "Effects/shield";
    particles->tntShieldBreak = kShieldBreakPrefab;
    particles->shieldBreakSFX = rt.System<AudioSystem>().LoadClip("Sounds/shieldBreakSFX");
    particles->forceField = glow.GetComponent<Animator>();
    particles->shards = burst;
    shieldObject.AddComponent<AudioSource>();
    return &shieldObject;
}

GameObject* BuildBin(Runtime& rt, const BinColour& colour) {
    const std::string art = std::string("Bins/") + colour.name;
    auto& bin = rt.CreateObject(std::string("TrashCan_") + colour.name);
    bin.tag = colour.tag;
    // The keys of the bounce clip are absolute scales that begin and end at 0.5, so this value and
    // those keys have to change together.
    bin.transform.localScale = {kBinScale, kBinScale};
    Picture(bin, art + "_open", kBinPixelsPerUnit, TrashCan::kFrontLayer, 0);

    auto* trigger = bin.AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->size = kTriggerSize;
    trigger->offset = {0.0f, kTriggerOffsetY};
    bin.AddComponent<Animator>()->controller = TrashCanAnimations::Bin();
    bin.AddComponent<AudioSource>();

    auto& lip = rt.CreateObject("FrontDumpster", &bin.transform);
    Picture(lip, art + "_lip", kBinPixelsPerUnit, kLipLayer, 0);

    auto& sign = rt.CreateObject("MultiplierSign", &bin.transform);
    sign.transform.localPosition = {1.3f, 2.2f, 0.0f};
    Picture(sign, "Bins/multiplier", kBinPixelsPerUnit * 1.05f, kLipLayer, 3);

    GameObject* shieldObject = BuildShield(rt, bin.transform);

    // The ring neighbours stay unset here, since a builder that makes one bin does not know the
    // others. Without them MoveTo still moves the bin but skips the hand-over of colour and
    // shield.
    auto* can = bin.AddComponent<TrashCan>();
    can->trashCanType = colour.type;
    can->trashCanOpen = art + "_open";
    can->trashCanClosed = art + "_closed";
    can->trashCanOpenFront = art + "_lip";
    can->frontDumpster = &lip;
    can->comboAnimation = kComboFirePrefab;
    can->comboExplosion = kComboExplosionPrefab;
    can->comboExplosionSFX = rt.System<AudioSystem>().LoadClip("Sounds/comboExplosionSFX");
    can->shield = shieldObject->GetComponent<ShieldParticles>();
    can->multiplierSign = &sign;
    can->multiplier = "Bins/multiplier";
    can->multiplierGreen = "Bins/multiplier_green";
    can->multiplierRed = "Bins/multiplier_red";
    can->multiplierYellow = "Bins/multiplier_yellow";
    return &bin;
}

GameObject* BuildComboFire(Runtime& rt) {
    auto& flame = rt.CreateObject("ComboFire");
    // The clips animate this child through the name Fire, while MoveTo positions the root. Keeping
    // them apart lets the fire flicker in size without disturbing the place where the flame
    // stands.
    auto& fire = rt.CreateObject("Fire", &flame.transform);
    // Raised so that the fire climbs out of the bin's mouth; its foot is hidden behind the bin.
    fire.transform.localPosition = {0.0f, 2.15f, 0.0f};
    Picture(fire, "Effects/flame_green_0", 105.0f, TrashCan::kFrontLayer, -1);
    flame.AddComponent<Animator>()->controller = TrashCanAnimations::ComboFire();
    return &flame;
}

GameObject* BuildComboExplosion(Runtime& rt) {
    auto& burst = rt.CreateObject("ComboExplosion");
    Picture(burst, "Effects/explosion_green", 125.0f, kLipLayer, 10);
    burst.AddComponent<Animator>()->controller = TrashCanAnimations::ComboExplosion();
    burst.AddComponent<ExplosionFX>();
    return &burst;
}

GameObject* BuildShieldBreakFlash(Runtime& rt) {
    auto& flash = rt.CreateObject("ShieldBreakFlash");
    Picture(flash, "Effects/shield_break_flash", 100.0f, kLipLayer, 20);
    flash.AddComponent<Animator>()->controller = TrashCanAnimations::ShieldBreakFlash();
    flash.AddComponent<SelfRemovingFlash>();
    return &flash;
}

} // namespace

void RegisterTrashCanPrefabs(Runtime& runtime) {
    for (std::size_t i = 0; i < 4; ++i) {
        const BinColour colour = kBinColours[i];
        // The row is captured by value because the builder may run after this loop pass has ended.
        // The text pointers inside it refer to literals and stay valid.
        runtime.RegisterTemplate(kTrashCanPrefabs[i], [colour](Runtime& rt) { return BuildBin(rt, colour); });
    }
    runtime.RegisterTemplate(kComboFirePrefab, BuildComboFire);
    runtime.RegisterTemplate(kComboExplosionPrefab, BuildComboExplosion);
    runtime.RegisterTemplate(kShieldBreakPrefab, BuildShieldBreakFlash);
}
