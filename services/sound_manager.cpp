/*
 * Plays effects and music through two audio sources that are handed in from outside. An effect
 * takes over the effects source by replacing its clip, while a faded change of track is two
 * chained routines: the fade out ends by starting the fade in. Volume, pitch and clip live on the
 * sources themselves, so the routines and the direct setters act on the same state. Awake claims
 * the single instance and reads the mute setting, which Start then applies to the volumes.
 */
#include "services/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/single_instance.h"
#include "progression/player_state.h"
#include "services/sound_clip_names.h"

#include <algorithm>
#include <iterator>
#include <utility>

SoundManager* SoundManager::instance = nullptr;

void SoundManager::LoadClipsFromContent() {
    auto& audio = runtime().System<engine::AudioSystem>();
    namespace N = SoundClipNames;
    // Pointers to members tie each field to its path, so that one loop can fill them all.
    const std::pair<Clip SoundManager::*, const char*> clips[] = {
        {&SoundManager::music, N::music},
        {&SoundManager::gameOverMusic, N::gameOverMusic},
        {&SoundManager::shopMenuMusic, N::shopMenuMusic},
        {&SoundManager::buttonSound, N::buttonSound},
        {&SoundManager::backButtonSound, N::backButtonSound},
        {&SoundManager::binShaking, N::binShaking},
        {&SoundManager::gameOverText, N::gameOverText},
        {&SoundManager::costumeSelect, N::costumeSelect},
        {&SoundManager::scroll, N::scroll},
        {&SoundManager::trashcanHit, N::trashcanHit},
        {&SoundManager::unlock, N::unlock},
        {&SoundManager::dailyBonus, N::dailyBonus},
        {&SoundManager::countDown, N::countDown},
        {&SoundManager::itemPurchase, N::itemPurchase},
    };
    // Compares the counts: a clip added to the list of names without a row here stops the build.
    static_assert(std::size(clips) == N::kSoundManagerClips.size(), "every listed clip has a field");
    for (const auto& [field, path] : clips) this->*field = audio.LoadClip(path);
}

void SoundManager::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this)) {
        // The copy that lost the claim remembers it, so that its Start leaves the volumes alone.
        duplicate_ = true;
        return;
    }
    isMuted = PlayerState::IsSoundMuted();
    if (musicSource) musicSource->Stop();
}

void SoundManager::Start() {
    if (duplicate_) return;
    if (isMuted) setSoundManagerVolume(0.0f);
}

void SoundManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void SoundManager::PlaySingle(Clip clip) {
    if (isMuted || !efxSource) return;
    efxSource->clip = std::move(clip);
    efxSource->Play();
}

void SoundManager::StopSFX(Clip clip) {
    if (isMuted || !efxSource) return;
    efxSource->clip = std::move(clip);
    efxSource->Stop();
}

void SoundManager::RandomizeSfx(const std::vector<Clip>& clips) {
    if (!efxSource || clips.empty()) return;
    const int index = random().Range(0, static_cast<int>(clips.size()));
    efxSource->pitch = random().Range(lowPitchRange, highPitchRange);
    efxSource->clip = clips[static_cast<std::size_t>(index)];
    efxSource->Play();
}

void SoundManager::PlayMusic(const Clip& clip) {
    if (!musicSource) return;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->Play();
}

void SoundManager::ChangeMusicWithFade(int musicTrack) {
    if (isMuted || !musicSource) return;
    StartRoutine(FadeOut(musicSource, kFadeTime, musicTrack));
}

engine::Routine SoundManager::FadeOut(engine::AudioSource* source, float fadeTime, int musicTrack) {
    const float startVolume = source->volume;
    while (source->volume > 0.0f) {
        // The step is a share of the starting volume, so the fade takes fadeTime however loud it
        // began: from 0.8 over 0.5 s, a frame of 0.1 s takes off 0.16 and about five frames reach
        // 0.
        source->volume = std::max(0.0f, source->volume - startVolume * time().deltaTime / fadeTime);
        co_await engine::NextFrame{};
    }
    source->Stop();
    // The source is already stopped, so putting the volume back is not heard.
    source->volume = startVolume;
    StartRoutine(FadeIn(source, fadeTime, musicTrack));
}

engine::Routine SoundManager::FadeIn(engine::AudioSource* source, float fadeTime, int musicTrack) {
    if (musicTrack == menuMusic) {
        source->clip = shopMenuMusic;
    } else if (musicTrack == gameplayMusic) {
        source->clip = music;
    }
    source->volume = 0.0f;
    source->Play();
    // Deliberately slower than the fade out: the new track eases in over about 2.5 s.
    while (source->volume < 1.0f) {
        source->volume += 0.2f * time().deltaTime / fadeTime;
        co_await engine::NextFrame{};
    }
    // The last step can overshoot, so the volume is set to exactly 1.
    source->volume = 1.0f;
}

void SoundManager::MusicSpeed(float pitch) {
    StopRoutine(pitchRoutine_);
    pitchRoutine_ = 0;
    if (musicSource) musicSource->pitch = pitch;
}

void SoundManager::RestoreSlowmoMusic() {
    if (!musicSource) return;
    // Ends an earlier restore first: two at once would each add 0.02 a frame and raise the pitch
    // twice as fast.
    StopRoutine(pitchRoutine_);
    pitchRoutine_ = StartRoutine(RaisePitch());
}

engine::Routine SoundManager::RaisePitch() {
    while (musicSource->pitch < 1.0f) {
        // A step per frame, not per second: from 0.5 the music is back at normal speed after about
        // 25 frames.
        musicSource->pitch += 0.02f;
        co_await engine::NextFrame{};
    }
    musicSource->pitch = 1.0f;
}

void SoundManager::setSoundManagerVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (efxSource) efxSource->volume = clamped;
    if (musicSource) musicSource->volume = clamped;
}

// Stops neither source: a muted track plays on silently, and unmuting makes it heard again from
// wherever it has got to.
void SoundManager::stopMusic() { setSoundManagerVolume(isMuted ? 0.0f : 1.0f); }
