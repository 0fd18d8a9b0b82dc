#include "powerups/recycle_chain.h"

#include "core/const_vars.h"
#include "core/power_up_play_field.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "powerups/rushmore_faces.h"
#include "powerups/rushmore_prefab.h"

void RecycleChain::Awake() {
    auto* prefs = platform::PlatformServices::Current().preferences;
    const bool soundOff = prefs && prefs->GetInt(ConstVars::kSoundPreference) != 0;
    if (initSFX && !soundOff) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
            source->clip = initSFX;
            source->Play();
        }
    }
    mainScreen = runtime().FindWithTag("MainScreen");
    // The monument stands only in the first world; elsewhere it is switched off and not found.
    engine::GameObject* faces = runtime().FindWithTag(kRushmoreTag);
    rushmore = faces ? faces->GetComponent<RushmoreFaces>() : nullptr;
    if (!rushmore) engine::Log::Info("rushmore not found");
}

void RecycleChain::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kAnimationEndEvent) AnimationEnd();
}

void RecycleChain::AnimationEnd() {
    if (engine::GameObject* screen = mainScreen.get()) {
        if (auto* field = screen->GetComponent<PowerUpPlayField>()) field->showRecycleChainSky();
    }
    if (RushmoreFaces* faces = rushmore.get()) faces->SetRushmoreFaceColor(kFacesGrey);
    if (engine::GameObject* flash = overlay.get()) flash->Destroy();
    // Nothing of the opening is left to show once its flash has gone.
    gameObject().Destroy();
}
