/*
 * Builds the sound service's object in code and registers that builder as a template.
 */
#include "services/sound_manager_prefab.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "services/sound_manager.h"

engine::GameObject* BuildSoundManager(engine::Runtime& runtime) {
    engine::GameObject& object = runtime.CreateObject("SoundManager");
    auto* efx = object.AddComponent<engine::AudioSource>();
    auto* musicPlayer = object.AddComponent<engine::AudioSource>();
    musicPlayer->loop = true;
    auto* manager = object.AddComponent<SoundManager>();
    // Both players are the same type on one object, so these pointers are what tells the effects
    // player from the looping one.
    manager->efxSource = efx;
    manager->musicSource = musicPlayer;
    manager->LoadClipsFromContent();
    return &object;
}

void RegisterSoundManagerPrefab(engine::Runtime& runtime) { runtime.RegisterTemplate(kSoundManagerPrefab, BuildSoundManager); }
