/*
 * Dresses up one reusable splash object each time a cheer is shown. Awake stores the translated
 * cheers, the resting position and the mute setting; ShowComboText then picks text, colour and
 * bubble at random and plays the show animation. That animation's last event comes back through
 * OnAnimationEvent and switches the object off until the next show.
 */
#include "hud/eco_text_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "progression/player_state.h"
#include "services/localization_manager.h"

namespace {
std::string CongratKey(int number) { return "congrat_" + std::to_string(number) + "_text"; }
} // namespace

// The sign is kept: 44 gives 2 and so 30, -69 gives -4 and so -60. Draws from -14 to 14 give no
// nudge.
engine::Vector2 EcoTextScript::OffsetFor(int a, int b) {
    // Integer division drops the fraction towards zero, as trunc does.
    return {15.0f * static_cast<float>(a / 15), 15.0f * static_cast<float>(b / 15)};
}

void EcoTextScript::Awake() {
    textArray.clear();
    for (int i = 1; i <= kTextCount; ++i) {
        // Without a localization manager the key itself, such as congrat_1_text, serves as the
        // cheer.
        textArray.push_back(LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(CongratKey(i))
                                                          : CongratKey(i));
    }
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) worldPosition = rect->anchoredPosition;
    isMuted = PlayerState::IsSoundMuted();
}

void EcoTextScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kHideEvent) HideComboText();
}

void EcoTextScript::ShowComboText() {
    if (!isMuted && showSFX) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
            source->clip = showSFX;
            source->Play();
        }
    }

    auto& rng = random();
    auto* label = gameObject().GetComponentInChildren<engine::UIText>(true);
    if (label && !textArray.empty()) {
        label->text = textArray[static_cast<std::size_t>(rng.Range(0, static_cast<int>(textArray.size())))];
    }
    if (label && !textColor.empty()) {
        label->color = textColor[static_cast<std::size_t>(rng.Range(0, static_cast<int>(textColor.size())))];
    }
    if (auto* bubble = gameObject().GetComponent<engine::UIImage>(); bubble && !splashBubble.empty()) {
        bubble->SetSprite(splashBubble[static_cast<std::size_t>(rng.Range(0, static_cast<int>(splashBubble.size())))]);
    }

    // The tilt starts again from zero, so it doesn't add to that of the last show.
    transform().localRotation = 0.0f;
    transform().localRotation += static_cast<float>(rng.Range(-12, 12));

    const int a = rng.Range(-100, 100);
    const int b = -rng.Range(0, 70);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        // Counted from the remembered position, not the current one, so repeated nudges can't
        // carry the splash away.
        rect->anchoredPosition = worldPosition + OffsetFor(a, b);
    }

    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kShowState);
}

void EcoTextScript::HideComboText() { gameObject().SetActive(false); }

const std::string& EcoTextScript::shownText() const {
    // Outlives the call, so a reference can be returned even without a label.
    static const std::string kNone;
    const auto* label = gameObject().GetComponentInChildren<engine::UIText>(true);
    return label ? label->text : kNone;
}
