/*
 * Sets the label first, then looks for its shadow by name under the same parent. A null label does
 * nothing; a label without a parent or shadow is still set.
 */
#include "progression/shadowed_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"

void SetShadowedText(engine::UIText* text, const std::string& value) {
    if (!text) return;
    text->text = value;
    engine::Transform* parent = text->gameObject().transform.parent();
    if (!parent) return;
    const std::string shadowName = text->gameObject().name + "Shadow";
    if (engine::Transform* shadow = parent->Find(shadowName.c_str())) {
        if (auto* shadowText = shadow->gameObject().GetComponent<engine::UIText>()) shadowText->text = value;
    }
}
