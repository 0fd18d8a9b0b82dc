/*
 * Builds the animator controller for the hint hand on the first call and returns the same shared
 * one afterwards. It has a hidden resting state, a tap clip and two drag clips made by one helper,
 * and the three moving states go back to rest. The clips find their objects by name, so the
 * constants here must match the child names under the node that carries the animator.
 */
#include "frontend/main_menu_animations.h"

#include "engine/animation/animator_controller.h"
#include "frontend/main_menu_hand_controller.h"

using engine::AnimatedProperty;
using engine::AnimationClip;

namespace {

// The last press ends at 2.0 seconds and the drag's lift at 1.9, so both fit inside this length.
constexpr float kLength = 2.6f;
constexpr const char* kTapHand = "TapHand";
constexpr const char* kSwipeHand = "SwipeHand";
constexpr const char* kHint = "Hint";
constexpr const char* kPath = "HandPath";

// The closing false key hides the part at the end of the clip, whatever it started as.
void Shown(AnimationClip& clip, const char* path, bool shown) {
    clip.AddActiveCurve(path, {{0.0f, shown}, {kLength, false}});
}

/// The hand goes from the piece to the target, stays a moment and lifts off.
std::shared_ptr<AnimationClip> Drag(const char* name, float toX, float toY) {
    auto clip = std::make_shared<AnimationClip>(name, kLength, false);
    Shown(*clip, kTapHand, false);
    Shown(*clip, kSwipeHand, true);
    Shown(*clip, kHint, true);
    // The path waits until 0.35, arrives at 1.5 and rests until 2.6. For the play drag that is 300
    // units in 1.15 seconds.
    clip->AddCurve(kPath, AnimatedProperty::PositionX, {{0.0f, 0.0f}, {0.35f, 0.0f}, {1.5f, toX}, {kLength, toX}});
    clip->AddCurve(kPath, AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.35f, 0.0f}, {1.5f, toY}, {kLength, toY}});
    // The hand has shrunk by 0.3, before the move starts, and grows back from 1.6, after it has
    // arrived.
    clip->AddCurve(kSwipeHand, AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.3f, 0.88f}, {1.6f, 0.88f}, {1.9f, 1.0f}});
    clip->AddCurve(kSwipeHand, AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.3f, 0.88f}, {1.6f, 0.88f}, {1.9f, 1.0f}});
    return clip;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MainMenuAnimations::Hand() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto idle = std::make_shared<AnimationClip>(MainMenuHandController::kIdleState, 0.1f, false);
        for (const char* part : {kTapHand, kSwipeHand, kHint}) idle->AddActiveCurve(part, {{0.0f, false}});

        auto tap = std::make_shared<AnimationClip>(MainMenuHandController::kTapState, kLength, false);
        Shown(*tap, kTapHand, true);
        Shown(*tap, kSwipeHand, false);
        Shown(*tap, kHint, true);
        std::vector<engine::FloatKey> press;
        // The presses start at 0.2, 0.9 and 1.6; each takes 0.4 seconds, with 0.3 seconds of rest
        // before the next.
        for (int i = 0; i < 3; ++i) {
            const float t = 0.2f + 0.7f * static_cast<float>(i);
            press.push_back({t, 1.0f});
            press.push_back({t + 0.2f, 0.8f});
            press.push_back({t + 0.4f, 1.0f});
        }
        tap->AddCurve(kTapHand, AnimatedProperty::ScaleX, press);
        tap->AddCurve(kTapHand, AnimatedProperty::ScaleY, press);

        auto built = std::make_shared<engine::AnimatorController>();
        built->AddState(MainMenuHandController::kIdleState, idle);
        // The last argument names the state that follows when the clip is over.
        built->AddState(MainMenuHandController::kTapState, tap, MainMenuHandController::kIdleState);
        built->AddState(MainMenuHandController::kSwipeState, Drag(MainMenuHandController::kSwipeState, 0.0f, kToPlayY),
                        MainMenuHandController::kIdleState);
        built->AddState(MainMenuHandController::kDumpsterSwipeState,
                        Drag(MainMenuHandController::kDumpsterSwipeState, kToGiftX, 0.0f), MainMenuHandController::kIdleState);
        return built;
    }();
    return controller;
}
