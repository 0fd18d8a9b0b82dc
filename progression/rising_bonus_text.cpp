/*
 * Each frame lifts the label, sets the opacity of its texts from its age and destroys it at the
 * end of its life, all on unscaled time.
 */
#include "progression/rising_bonus_text.h"

#include "engine/core/game_time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

void RisingBonusText::Update() {
    const float dt = time().unscaledDeltaTime;
    age_ += dt;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition.y += speed * dt;
    // Opaque for the first half, then a straight line to zero: with a lifetime of 1.2, age 0.9
    // gives 2 - 1.8 / 1.2 = 0.5.
    const float alpha = age_ < lifetime * 0.5f ? 1.0f : std::max(0.0f, 2.0f - 2.0f * age_ / lifetime);
    for (auto* text : gameObject().GetComponentsInChildren<engine::UIText>(true)) text->color.a = alpha;
    if (age_ >= lifetime) gameObject().Destroy();
}
