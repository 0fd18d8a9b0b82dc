/*
 * Fits the wardrobe's header to the screen and fills in its numbers, once, when the component
 * starts. The position shift comes first, then the four score labels from the stored preferences,
 * then the coin label from the wallet. Each handle is checked on its own, so an unset one leaves
 * out just its own part.
 */
#include "catalogue/scroll_menu_script.h"

#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_wallet.h"
#include "progression/stored_preferences.h"

#include <string>

void ScrollMenuScript::Start() {
    const float aspect = static_cast<float>(runtime().screenWidth()) / static_cast<float>(runtime().screenHeight());
    // A 1080 x 2400 screen gives 0.45 and moves both down by 35; 1080 x 1920 gives 0.5625 and
    // leaves them.
    if (aspect < kLongScreenAspect) {
        for (const engine::ObjectHandle* handle : {&backButton, &coinCounter}) {
            engine::GameObject* object = handle->get();
            if (auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr) {
                rect->anchoredPosition.y -= kLongScreenDrop;
            }
        }
    }

    // Fixed texts: the score card reads the same in every language.
    static constexpr std::array<std::pair<const char*, const char*>, 4> kLines = {{
        {"Best Level 1: ", "maxScoreKey1"},
        {"Best Level 2: ", "maxScoreKey2"},
        {"Best Level 3: ", "maxScoreKey3"},
        {"Total: ", ConstVars::kmaxScoreKey},
    }};
    auto& prefs = StoredPreferences::Store();
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        if (engine::UIText* label = scoreLabels[i].get()) {
            label->text = kLines[i].first + std::to_string(prefs.GetInt(kLines[i].second));
        }
    }
    if (engine::UIText* coins = coinText.get()) coins->text = std::to_string(CoinWallet::OwnedCoins());
}
