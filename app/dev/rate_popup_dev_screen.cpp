#include "app/dev/rate_popup_dev_screen.h"

#include "app/dev/dev_start_up.h"
#include "core/const_vars.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"

namespace app {

namespace {

/// Stores what makes the main screen ask for a rating once it has started.
class RatePopupDevDirector : public engine::Component {
public:
    void Awake() override {
        platform::PreferenceStore& prefs = StoredPreferences::Store();
        prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
        prefs.SetInt(ConstVars::kRatePopupDismiss, 0);
    }
};

} // namespace

void RegisterRatePopupDevScreen(engine::Runtime& runtime) {
    runtime.RegisterScreen(kRatePopupDevScreen, kRatePopupDevScreenNumber, [](engine::Runtime& rt) {
        StartUpWithDirector(rt, "RatePopupDevDirector").AddComponent<RatePopupDevDirector>();
    });
}

} // namespace app
