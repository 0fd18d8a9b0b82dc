#include "flow/hand_tuto_script.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"
#include "services/localization_manager.h"

using engine::AnimatedProperty;
using engine::AnimationClip;

namespace {

constexpr const char* kPicture = "HandPicture";
constexpr const char* kRing = "HandRing";
constexpr const char* kRestState = "Rest";
/// Just under where a lesson holds the piece in the centre column.
constexpr float kPiecesY = -0.9f;
/// Where the picture's centre stands so that its fingertip touches the point shown, and its size.
constexpr float kTipX = 0.13f;
constexpr float kTipY = -0.85f;
constexpr float kSize = 0.8f;
/// Over the bins, where a swipe turns the row.
// The fingertip sits at the top of the hand's picture: a stand this far above the bin row's sign
// keeps the whole hand on the screen while its fingertip sweeps over the bins.
constexpr float kBinRowHandRise = 1.3f;
constexpr float kBinRowFallbackY = -5.6f + kBinRowHandRise;

/// The finger slides sideways across the piece and lifts off, again and again.
std::shared_ptr<AnimationClip> SideSwipe(const char* name, float fromX, float toX) {
    auto clip = std::make_shared<AnimationClip>(name, 1.4f, true);
    fromX += kTipX;
    toX += kTipX;
    clip->AddCurve(kPicture, AnimatedProperty::PositionX, {{0.0f, fromX}, {0.25f, fromX}, {0.95f, toX}, {1.4f, toX}});
    clip->AddCurve(kPicture, AnimatedProperty::PositionY, {{0.0f, kTipY}, {1.4f, kTipY}});
    clip->AddCurve(kPicture, AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}, {1.0f, 1.0f}, {1.25f, 0.0f}, {1.4f, 0.0f}});
    clip->AddCurve(kPicture, AnimatedProperty::ScaleX, {{0.0f, kSize}, {1.4f, kSize}});
    clip->AddCurve(kPicture, AnimatedProperty::ScaleY, {{0.0f, kSize}, {1.4f, kSize}});
    clip->AddActiveCurve(kRing, {{0.0f, false}});
    return clip;
}

std::shared_ptr<AnimationClip> Tap() {
    auto clip = std::make_shared<AnimationClip>(HandTutoScript::kTapState, 1.0f, true);
    const float up = kTipY + 0.25f;
    const float pressed = kSize * 0.88f;
    clip->AddCurve(kPicture, AnimatedProperty::PositionX, {{0.0f, kTipX}, {1.0f, kTipX}});
    clip->AddCurve(kPicture, AnimatedProperty::PositionY, {{0.0f, up}, {0.3f, kTipY}, {0.5f, kTipY}, {0.8f, up}, {1.0f, up}});
    clip->AddCurve(kPicture, AnimatedProperty::Alpha, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    clip->AddCurve(kPicture, AnimatedProperty::ScaleX, {{0.0f, kSize}, {0.3f, pressed}, {0.5f, pressed}, {0.8f, kSize}});
    clip->AddCurve(kPicture, AnimatedProperty::ScaleY, {{0.0f, kSize}, {0.3f, pressed}, {0.5f, pressed}, {0.8f, kSize}});
    clip->AddActiveCurve(kRing, {{0.0f, false}, {0.3f, true}, {0.6f, false}});
    clip->AddCurve(kRing, AnimatedProperty::ScaleX, {{0.3f, 0.5f}, {0.6f, 1.3f}});
    clip->AddCurve(kRing, AnimatedProperty::ScaleY, {{0.3f, 0.5f}, {0.6f, 1.3f}});
    return clip;
}

void Pose(AnimationClip& clip) {
    clip.AddCurve(kPicture, AnimatedProperty::Alpha, {{0.0f, 0.0f}});
    clip.AddActiveCurve(kRing, {{0.0f, false}});
}

} // namespace

std::shared_ptr<const engine::AnimatorController> HandTutoScript::Animations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        auto rest = std::make_shared<AnimationClip>(kRestState, 0.1f, false);
        Pose(*rest);
        built->AddState(kRestState, rest);
        built->AddState(kSwipeLeftState, SideSwipe(kSwipeLeftState, 0.7f, -1.7f));
        built->AddState(kSwipeRightState, SideSwipe(kSwipeRightState, -0.7f, 1.7f));
        built->AddState(kTapState, Tap());
        built->AddState(kBinRowSwipeState, SideSwipe(kBinRowSwipeState, -1.8f, 1.8f));
        return built;
    }();
    return controller;
}

void HandTutoScript::Awake() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    // The lessons stop the pieces, never the hand.
    if (animator) animator->updateMode = engine::AnimatorUpdateMode::Unscaled;
}

void HandTutoScript::StandAt(float x, float y) { transform().SetPosition({x, y, 0.0f}); }

void HandTutoScript::PlayUpright(const char* state) {
    transform().localScale.y = 1.0f;
    if (animator) animator->Play(state);
}

void HandTutoScript::SwipeAnimationLeft() {
    StandAt(0.0f, kPiecesY);
    PlayUpright(kSwipeLeftState);
}

void HandTutoScript::SwipeAnimationRight() {
    StandAt(0.0f, kPiecesY);
    PlayUpright(kSwipeRightState);
}

void HandTutoScript::SwipeAnimationDown() {
    // A tap anywhere sends the held piece down; the hand taps in the middle, below the pieces.
    StandAt(0.0f, kPiecesY - 1.2f);
    PlayUpright(kTapState);
    engine::GameObject* textObject = tutoText.get();
    auto* label = textObject ? textObject->GetComponent<engine::UIText>() : nullptr;
    if (label && LocalizationManager::instance) label->text = LocalizationManager::instance->GetLocalizedValue("tuto_tap");
}

void HandTutoScript::AnimationTap() {
    const engine::GameObject* row = runtime().Find("SwitchCans");
    StandAt(0.0f, row ? row->transform.position().y + kBinRowHandRise : kBinRowFallbackY);
    if (animator) animator->Play(kBinRowSwipeState);
}
