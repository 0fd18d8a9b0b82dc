/*
 * Picks the button's words anew on every update from the state of the game over screen and its
 * objectives panel, so a change of result shows without any call to this label.
 */
#include "progression/challenge_result_label.h"

#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "progression/objectives_panel.h"
#include "services/localization_manager.h"

void ChallengeResultLabel::Update() {
    const GameOverMenu* result = screen.get();
    auto* label = gameObject().GetComponent<engine::UIText>();
    if (!result || !label || !LocalizationManager::instance) return;
    const engine::GameObject* panelObject = result->objectivesPanel.get();
    const auto* panel = panelObject ? panelObject->GetComponentInChildren<ObjectivesPanel>(true) : nullptr;
    const char* key = "retry_level";
    // The screen's own flag goes first: when both it and the panel report completion the button
    // reads "claim", and "next_level" appears when only the panel does.
    if (result->isObjectivesCompleted) {
        key = "claim";
    } else if (panel && panel->IsObjectivesCompleted()) {
        key = "next_level";
    }
    label->text = LocalizationManager::instance->GetLocalizedValue(key);
}
