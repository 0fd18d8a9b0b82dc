/*
 * Builds the keyframed clips and state machines that the display's objects play. Each public
 * function builds its controller on the first call and keeps it in a static, so later calls hand
 * out the same const object. The clips change nothing but scale; their timed events leave fading,
 * hiding and removal to the components, which compare the event names with the same constants.
 */
#include "hud/hud_animations.h"

#include "engine/animation/animator_controller.h"
#include "hud/combo_bonus.h"
#include "hud/eco_text_script.h"
#include "hud/hud_controller.h"

namespace HudAnimations {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::FloatKey;

// A waiting state needs a clip too; this one has no length and no curves, so it changes nothing.
std::shared_ptr<AnimationClip> Empty(const char* name) { return std::make_shared<AnimationClip>(name, 0.0f, false); }

// The same keys drive both axes, so the picture keeps its proportions.
void Scale(AnimationClip& clip, const std::vector<FloatKey>& keys) {
    clip.AddCurve("", AnimatedProperty::ScaleX, keys);
    clip.AddCurve("", AnimatedProperty::ScaleY, keys);
}

} // namespace

std::shared_ptr<const AnimatorController> Score() {
    static const auto controller = [] {
        auto bounce = std::make_shared<AnimationClip>("ScoreBounce", 0.28f, false);
        // Starts and ends at scale 1, so going back to ScoreIdle causes no jump.
        Scale(*bounce, {{0.0f, 1.0f}, {0.09f, 1.22f}, {0.2f, 0.95f}, {0.28f, 1.0f}});
        auto c = std::make_shared<AnimatorController>();
        c->AddState("ScoreIdle", Empty("ScoreIdle"));
        c->AddState("ScoreBounce", bounce, "ScoreIdle");
        c->AddAnyStateTransition(HudController::kScoreBounceTrigger, "ScoreBounce");
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> Shine() {
    static const auto controller = [] {
        auto pop = std::make_shared<AnimationClip>("ShineRotation", 0.5f, false);
        Scale(*pop, {{0.0f, 0.2f}, {0.3f, 1.15f}, {0.5f, 1.0f}});
        auto c = std::make_shared<AnimatorController>();
        c->AddState("ShineIdle", Empty("ShineIdle"));
        c->AddState("ShineRotation", pop);
        c->AddAnyStateTransition(HudController::kShineTrigger, "ShineRotation");
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> EcoText() {
    static const auto controller = [] {
        auto show = std::make_shared<AnimationClip>(EcoTextScript::kShowState, 1.35f, false);
        Scale(*show, {{0.0f, 0.0f}, {0.14f, 1.18f}, {0.24f, 0.96f}, {0.32f, 1.0f}, {1.1f, 1.0f}, {1.35f, 0.0f}});
        // Fires when the scale has reached 0, so the object is already invisible when it is
        // switched off.
        show->AddEvent(1.35f, EcoTextScript::kHideEvent);
        auto c = std::make_shared<AnimatorController>();
        c->AddState("EcoTextHidden", Empty("EcoTextHidden"));
        c->AddState(EcoTextScript::kShowState, show);
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> Popup() {
    static const auto controller = [] {
        auto rise = std::make_shared<AnimationClip>("PopupRise", 1.1f, false);
        Scale(*rise, {{0.0f, 0.3f}, {0.12f, 1.2f}, {0.22f, 1.0f}});
        // Leaves 0.3 s until removal, which matches kFadeSeconds in ComboBonus; change them
        // together.
        rise->AddEvent(0.8f, ComboBonus::kFadeEvent);
        rise->AddEvent(1.1f, ComboBonus::kHideEvent);
        auto c = std::make_shared<AnimatorController>();
        c->AddState("PopupRise", rise);
        return c;
    }();
    return controller;
}

} // namespace HudAnimations
