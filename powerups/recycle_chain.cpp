#include "powerups/recycle_chain.h"

#include "core/main_screen_component.h"
#include "core/power_up_play_field.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "powerups/rushmore_faces.h"
#include "powerups/rushmore_prefab.h"
#include "progression/player_state.h"
#include "services/sprite_background_scaler.h"

#include <algorithm>

void RecycleChain::Awake() {
    if (initSFX && !PlayerState::IsSoundMuted()) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
            source->clip = initSFX;
            source->Play();
        }
    }
    mainScreen = MainScreenObject(runtime());
    // The monument stands only in the first world; elsewhere it is switched off and not found.
    engine::GameObject* faces = runtime().FindWithTag(kRushmoreTag);
    rushmore = faces ? faces->GetComponent<RushmoreFaces>() : nullptr;
    if (!rushmore) engine::Log::Info("rushmore not found");
}

void RecycleChain::Start() {
    engine::GameObject* picture = sign.get();
    auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite.valid()) return;
    picture->transform.localScale = {1.0f, 1.0f};
    // The largest that fits the view: as wide as a phone's screen, as high as a tablet's.
    const engine::Vector2 cover = SpriteBackgroundScaler::CoveringScale(runtime(), renderer->WorldSize());
    const float fit = std::min(cover.x, cover.y);
    picture->transform.localScale = {fit, fit};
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
