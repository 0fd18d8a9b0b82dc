/*
 * Copies the text for the key into the label at Start; without a label or a language manager it
 * logs a warning and changes nothing.
 */
#include "services/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_text.h"
#include "services/localization_manager.h"

void LocalizedText::Start() {
    auto* label = gameObject().GetComponent<engine::UIText>();
    if (!label) {
        engine::Log::Warning("localized text without a label on " + gameObject().name);
        return;
    }
    if (!LocalizationManager::instance) {
        // The layout's own text stays: better than a blank label.
        engine::Log::Warning("no language table for the label " + gameObject().name);
        return;
    }
    // A key that the table lacks puts missingTextString on the label.
    label->text = LocalizationManager::instance->GetLocalizedValue(key);
}
