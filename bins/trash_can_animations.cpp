/*
 * Builds the keyframe clips and state graphs behind a bin's bounce, its combo flame and explosion,
 * and its shield. Each public function fills a function-local static on its first call and hands
 * out that same controller afterwards. Per-colour states come from one table, while their state
 * and trigger names are taken from TrashCan and ShieldParticles, so that code and graphs agree.
 * Clips reach child objects by name, and clip events announce that an effect has run out.
 */
#include "bins/trash_can_animations.h"

#include "bins/explosion_fx.h"
#include "bins/shield_particles.h"
#include "bins/trash_can.h"
#include "engine/animation/animator_controller.h"
#include "services/hide_animated_object.h"

#include <array>
#include <string>

namespace TrashCanAnimations {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;

// The type must equal TrashCan::trashCanType, since it is passed to the functions that name states
// and triggers. The name becomes part of resource paths such as Effects/flame_green_0, and the
// tint is used by the shield pops alone.
struct ColourArt {
    int type;
    const char* name; // as the art files name it
    Color tint;
};

constexpr std::array<ColourArt, 4> kColours{{
    {1, "green", Color{0.55f, 1.0f, 0.55f, 1.0f}},
    {2, "red", Color{1.0f, 0.55f, 0.5f, 1.0f}},
    {3, "yellow", Color{1.0f, 0.92f, 0.45f, 1.0f}},
    {4, "blue", Color{0.55f, 0.75f, 1.0f, 1.0f}},
}};

std::shared_ptr<AnimationClip> Empty(const char* name) { return std::make_shared<AnimationClip>(name, 0.0f, false); }

// Width and height get separate curves, so a clip can squash one while it stretches the other. An
// empty path means the animated object itself, a name such as Fire one of its children.
void ScaleKeys(AnimationClip& clip, const std::string& path, std::vector<engine::FloatKey> x, std::vector<engine::FloatKey> y) {
    clip.AddCurve(path, AnimatedProperty::ScaleX, std::move(x));
    clip.AddCurve(path, AnimatedProperty::ScaleY, std::move(y));
}

} // namespace

std::shared_ptr<const AnimatorController> Bin() {
    static const auto controller = [] {
        auto bounce = std::make_shared<AnimationClip>(TrashCan::kBounceState, 0.32f, false);
        // The bin is drawn at half scale; a short squash and stretch around it.
        ScaleKeys(*bounce, "", {{0.0f, 0.5f}, {0.08f, 0.56f}, {0.18f, 0.47f}, {0.32f, 0.5f}},
                  {{0.0f, 0.5f}, {0.08f, 0.42f}, {0.18f, 0.54f}, {0.32f, 0.5f}});
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", Empty("Idle"));
        // The bounce starts and ends at the resting scale of 0.5, so going on to Idle, which has
        // no curves, causes no jump in size.
        c->AddState(TrashCan::kBounceState, bounce, "Idle");
        return c;
    }();
    // The static keeps its own reference, so the controller outlives the bins that use it. The
    // pointer to const keeps a user from adding states that would then appear on all of them.
    return controller;
}

std::shared_ptr<const AnimatorController> ComboFire() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", Empty("Idle"));
        for (const ColourArt& colour : kColours) {
            const std::string frame = std::string("Effects/flame_") + colour.name + "_";
            auto clip = std::make_shared<AnimationClip>(TrashCan::ComboFireState(colour.type), 0.36f, true);
            // The picture sits on a child raised above the anchor, so the fire rises out of the bin.
            clip->AddSpriteCurve("Fire", {{0.0f, frame + "0"}, {0.12f, frame + "1"}, {0.24f, frame + "0"}});
            // The last keys equal the first, so the loop restarts at 0.36 seconds without a jump.
            // In between, the two axes work against each other: at 0.12 the fire is 0.96 wide and
            // 1.1 high.
            ScaleKeys(*clip, "Fire", {{0.0f, 1.0f}, {0.12f, 0.96f}, {0.24f, 1.04f}, {0.36f, 1.0f}},
                      {{0.0f, 1.0f}, {0.12f, 1.1f}, {0.24f, 0.95f}, {0.36f, 1.0f}});
            c->AddState(TrashCan::ComboFireState(colour.type), clip);
        }
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> ComboExplosion() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", Empty("Idle"));
        for (const ColourArt& colour : kColours) {
            const std::string state = std::string("Explosion_") + colour.name;
            auto clip = std::make_shared<AnimationClip>(state, 0.5f, false);
            clip->AddSpriteCurve("", {{0.0f, std::string("Effects/explosion_") + colour.name}});
            ScaleKeys(*clip, "", {{0.0f, 0.25f}, {0.15f, 1.15f}, {0.5f, 1.4f}}, {{0.0f, 0.25f}, {0.15f, 1.15f}, {0.5f, 1.4f}});
            clip->AddCurve("", AnimatedProperty::Rotation, {{0.0f, -20.0f}, {0.5f, 25.0f}});
            // Full opacity is held to 0.28 seconds and then fades to zero, so the burst is already
            // invisible when the event hands over at 0.5.
            clip->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.28f, 1.0f}, {0.5f, 0.0f}});
            clip->AddEvent(0.5f, ExplosionFX::kFinishedEvent);
            c->AddState(state, clip);
            // Entry from any state lets the trigger start a burst from Idle as well as after an
            // earlier burst, whose state names no follow-up.
            c->AddAnyStateTransition(TrashCan::ExplosionTrigger(colour.type), state);
        }
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> Shield() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        auto idle = std::make_shared<AnimationClip>("ShieldIdle", 1.6f, true);
        ScaleKeys(*idle, "", {{0.0f, 1.0f}, {0.8f, 1.04f}, {1.6f, 1.0f}}, {{0.0f, 1.0f}, {0.8f, 0.97f}, {1.6f, 1.0f}});
        // The pops end tinted and with zero alpha. The white key here and in the scale clip gives
        // the bubble its own colour back when it is used again.
        idle->AddColorCurve("", {{0.0f, Color::White()}});
        c->AddState("ShieldIdle", idle);

        auto scale = std::make_shared<AnimationClip>(ShieldParticles::kScaleState, 0.4f, false);
        ScaleKeys(*scale, "", {{0.0f, 0.1f}, {0.25f, 1.15f}, {0.4f, 1.0f}}, {{0.0f, 0.1f}, {0.25f, 1.15f}, {0.4f, 1.0f}});
        scale->AddColorCurve("", {{0.0f, Color::White()}});
        c->AddState(ShieldParticles::kScaleState, scale, "ShieldIdle");

        // The break itself only waits for the pop of the bin's colour, which the same call asks for.
        auto breaking = std::make_shared<AnimationClip>(ShieldParticles::kBreakState, 0.45f, false);
        ScaleKeys(*breaking, "", {{0.0f, 1.0f}, {0.45f, 1.4f}}, {{0.0f, 1.0f}, {0.45f, 1.4f}});
        breaking->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.45f, 0.0f}});
        breaking->AddEvent(0.45f, ShieldParticles::kDestroyEvent);
        c->AddState(ShieldParticles::kBreakState, breaking);
        for (const ColourArt& colour : kColours) {
            const std::string state = std::string("ShieldPop_") + colour.name;
            auto pop = std::make_shared<AnimationClip>(state, 0.45f, false);
            ScaleKeys(*pop, "", {{0.0f, 1.0f}, {0.12f, 1.25f}, {0.45f, 1.55f}}, {{0.0f, 1.0f}, {0.12f, 1.25f}, {0.45f, 1.55f}});
            pop->AddColorCurve("", {{0.0f, colour.tint}, {0.45f, colour.tint.WithAlpha(0.0f)}});
            // The glow is a child with its own picture, so it is switched off at once instead of
            // fading with the bubble.
            pop->AddActiveCurve("ForceField", {{0.0f, false}});
            pop->AddEvent(0.45f, ShieldParticles::kDestroyEvent);
            c->AddState(state, pop);
            // The transition leaves from the break state, so a break has to be entered before the
            // trigger can pick a pop. Both clips last 0.45 seconds and carry the destroy event, so
            // the end is announced with or without a pop.
            c->AddTransition(ShieldParticles::kBreakState, ShieldParticles::PopTrigger(colour.type), state);
        }
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> ShieldForceField() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Off", Empty("Off"));
        for (const ColourArt& colour : kColours) {
            auto clip = std::make_shared<AnimationClip>(ShieldParticles::ForceFieldState(colour.type), 1.2f, true);
            clip->AddSpriteCurve("", {{0.0f, std::string("Effects/shield_") + colour.name}});
            clip->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 0.35f}, {0.6f, 0.75f}, {1.2f, 0.35f}});
            c->AddState(ShieldParticles::ForceFieldState(colour.type), clip);
        }
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> ShieldBreakFlash() {
    static const auto controller = [] {
        auto flash = std::make_shared<AnimationClip>("ShieldBreakFlash", 0.5f, false);
        flash->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 0.85f}, {0.5f, 0.0f}});
        flash->AddEvent(0.5f, HideAnimatedObject::kHideEvent);
        auto c = std::make_shared<AnimatorController>();
        // This is the controller's single state, with no idle or trigger before it. The flash
        // object destroys itself on the hide event at the last key.
        c->AddState("ShieldBreakFlash", flash);
        return c;
    }();
    return controller;
}

} // namespace TrashCanAnimations
