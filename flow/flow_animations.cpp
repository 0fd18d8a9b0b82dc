/*
 * Builds the animator controllers of the main screen's pieces in code. Each function makes its
 * controller on the first call, holds it in a static local and returns that same one afterwards,
 * so everything that plays it shares the clips. Curves pose the object, and events at set times in
 * a clip hand control back to game code.
 */
#include "flow/flow_animations.h"

#include "engine/animation/animator_controller.h"
#include "flow/game_over_menu.h"
#include "flow/screen_setup.h"
#include "services/hide_animated_object.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;

namespace {

// Has no curves, so resting in it writes no property.
std::shared_ptr<AnimationClip> Still() { return std::make_shared<AnimationClip>(FlowAnimations::kIdleState, 0.1f, false); }

// One set of keys drives both axes, which keeps the proportions. The first call has to copy the
// keys because the second moves them away.
void Pop(AnimationClip& clip, const std::string& path, std::vector<engine::FloatKey> keys) {
    clip.AddCurve(path, AnimatedProperty::ScaleX, keys);
    clip.AddCurve(path, AnimatedProperty::ScaleY, std::move(keys));
}

} // namespace

std::shared_ptr<const AnimatorController> FlowAnimations::GameOverScreen() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto shrink = std::make_shared<AnimationClip>(GameOverMenu::kTextShrinkState, 1.0f, false);
        // Drops from 2.6 past its final size to 0.9, then swings to 1.05 and settles at 1; the
        // text event at 0.3 falls just after the smallest pose.
        Pop(*shrink, "GameOverText", {{0.0f, 2.6f}, {0.28f, 0.9f}, {0.38f, 1.05f}, {0.46f, 1.0f}});
        shrink->AddEvent(0.3f, GameOverMenu::kTextFinishedEvent);
        // The reward popups come before the retry opens, so that the first panel of a visit shows them.
        shrink->AddEvent(0.7f, GameOverMenu::kRewardPopupsEvent);
        shrink->AddEvent(0.85f, GameOverMenu::kDisplayFinishedEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState(kIdleState, Still());
        built->AddState(GameOverMenu::kTextShrinkState, shrink);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FlowAnimations::GameOverPanel() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto pop = std::make_shared<AnimationClip>(GameOverMenu::kPanelState, 0.6f, false);
        // The first two keys hold the panel at a hundredth of its size until 0.2, so the visible
        // pop takes the remaining 0.4 of the clip.
        Pop(*pop, "", {{0.0f, 0.01f}, {0.2f, 0.01f}, {0.42f, 1.07f}, {0.52f, 0.97f}, {0.6f, 1.0f}});
        auto built = std::make_shared<AnimatorController>();
        built->AddState(kIdleState, Still());
        built->AddState(GameOverMenu::kPanelState, pop);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FlowAnimations::Background() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        // White a little before the end, so that the last pose before the still state is white.
        auto fade = std::make_shared<AnimationClip>(ScreenSetup::kBackgroundFadeState, 0.8f, false);
        // Begins at the recycle tint, so a picture already wearing it does not jump in colour when
        // the fade starts.
        fade->AddColorCurve("", {{0.0f, ScreenSetup::kRecycleTint}, {0.65f, engine::Color::White()}});
        auto built = std::make_shared<AnimatorController>();
        built->AddState(kIdleState, Still());
        // Back to the still state, or the fade's last pose would keep painting over the next tint.
        built->AddState(ScreenSetup::kBackgroundFadeState, fade, kIdleState);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FlowAnimations::RecycleChainSky() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto appear = std::make_shared<AnimationClip>(kAppearState, 0.5f, false);
        appear->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.5f, 1.0f}});
        auto away = std::make_shared<AnimationClip>(ScreenSetup::kSkyAlphaState, 1.0f, false);
        away->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}});
        // Fires where the alpha curve reaches zero; any earlier, the sky would be hidden while
        // still partly visible.
        away->AddEvent(1.0f, HideAnimatedObject::kHideEvent);
        auto built = std::make_shared<AnimatorController>();
        // Unlike the other controllers this one has no still state: its two states are the fades
        // in and out.
        built->AddState(kAppearState, appear);
        built->AddState(ScreenSetup::kSkyAlphaState, away);
        return built;
    }();
    return controller;
}
