/*
 * Moves a popup up the canvas by elapsed time, while animation events start its fade and then
 * destroy its object.
 */
#include "hud/combo_bonus.h"

#include "engine/core/game_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace {
// Fills the gap between the fade event at 0.8 s and the hide event at 1.1 s.
constexpr float kFadeSeconds = 0.3f;
}

void ComboBonus::Update() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition.y += static_cast<float>(speed) * time().deltaTime;
    }
}

void ComboBonus::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kHideEvent) {
        HideComboBonus();
    } else if (eventName == kFadeEvent) {
        if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->FadeTo(0.0f, kFadeSeconds);
    }
}

void ComboBonus::HideComboBonus() { gameObject().Destroy(); }
