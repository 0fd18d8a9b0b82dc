#include "powerups/explosion_power_up.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "progression/player_state.h"

namespace {

bool IsSoundOff() { return PlayerState::IsSoundMuted(); }

} // namespace

void ExplosionPowerUp::Awake() {
    if (explosionParticles.empty()) return;
    // A separate object: the blast goes with its piece, the debris and the boom play out.
    engine::GameObject* spray = runtime().Instantiate(explosionParticles, transform().position());
    particles = spray;
    if (!spray || !sfx || IsSoundOff()) return;
    if (auto* source = spray->GetComponent<engine::AudioSource>()) {
        source->clip = sfx;
        source->Play();
    }
}

void ExplosionPowerUp::OnAnimationEvent(const std::string& eventName) {
    // The bomb removes the piece, and the blast with it, as the burst ends; a piece that went
    // another way (the game ended) leaves its blast behind, which goes by itself.
    if (eventName == kBlastEndEvent) gameObject().Destroy();
}
