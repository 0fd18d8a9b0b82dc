#pragma once

#include "engine/core/component.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

/// The game's one sound service: an effects player, a music player and the named clips. Created
/// with the first screen and kept for the whole run; a copy made by a later screen removes itself.
class SoundManager : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    enum MusicClips { gameplayMusic = 0, menuMusic = 1, gameoverMusic = 2 };

    static SoundManager* instance;

    /// One effect at a time: a new effect cuts the one playing.
    engine::AudioSource* efxSource = nullptr;
    engine::AudioSource* musicSource = nullptr;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    /// The stored "soundPreference" is non-zero.
    bool isMuted = false;

    Clip music;
    Clip gameOverMusic;
    Clip shopMenuMusic;
    Clip buttonSound;
    Clip backButtonSound;
    Clip binShaking;
    Clip gameOverText;
    Clip costumeSelect;
    Clip scroll;
    Clip trashcanHit;
    Clip unlock;
    Clip dailyBonus;
    Clip countDown;
    Clip itemPurchase;

    /// Seconds of each half of a faded change of track.
    static constexpr float kFadeTime = 0.5f;

    /// Fills every clip field from "Sounds/" + the field's name (SoundClipNames); a clip that is
    /// missing stays null and plays nothing.
    void LoadClipsFromContent();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Nothing while muted; otherwise the clip from its start on the effects player.
    void PlaySingle(Clip clip);
    /// Puts the clip on the effects player and stops it (nothing while muted).
    void StopSFX(Clip clip);
    /// One of the clips, drawn uniformly, at a pitch drawn between the pitch ranges; the effects
    /// player keeps that pitch. An empty list plays nothing.
    void RandomizeSfx(const std::vector<Clip>& clips);

    void PlayButtonSound() { PlaySingle(buttonSound); }
    void PlayBackButtonSound() { PlaySingle(backButtonSound); }
    void PlayScrollSound() { PlaySingle(scroll); }
    void PlayTrashCanHit() { PlaySingle(trashcanHit); }
    void PlayTrashCanShaking() { PlaySingle(binShaking); }
    void StopTrashCanShaking() { StopSFX(binShaking); }
    void PlayGameOverText() { PlaySingle(gameOverText); }
    void PlayUnlock() { PlaySingle(unlock); }
    void PlayCountDown() { PlaySingle(countDown); }
    void PlayPurchaseSound() { PlaySingle(itemPurchase); }
    void PlayCostumeSelect() { PlaySingle(costumeSelect); }
    void PlayDailyBonus() { PlaySingle(dailyBonus); }

    /// Straight changes of track, muted or not (muted, the music player's volume is 0).
    void PlayMenuMusic() { PlayMusic(shopMenuMusic); }
    void PlayGameplayMusic() { PlayMusic(music); }
    void PlayGameOverMusic() { PlayMusic(gameOverMusic); }
    /// Fades the track out in 0.5 s of game time, then the chosen track (0 gameplay, 1 menu, any
    /// other keeps the clip) in at 0.4 of full volume per second. Nothing while muted, so the
    /// track playing then stays. Fades are game time: paused, they wait; in slow motion they take
    /// twice as long.
    void ChangeMusicWithFade(int musicTrack);
    /// Sets the music pitch, which is its playback speed (slow motion plays it at 0.5). A pitch
    /// restore still running is ended, or it would speed up the music of a slow motion that
    /// began while it ran.
    void MusicSpeed(float pitch);
    /// Raises the music pitch by 0.02 a frame until it is exactly 1.
    void RestoreSlowmoMusic();

    /// Volume of both players.
    void setSoundManagerVolume(float volume);
    /// Applies isMuted to both players: volume 0 when muted, 1 otherwise.
    void stopMusic();

private:
    void PlayMusic(const Clip& clip);
    engine::Routine FadeOut(engine::AudioSource* source, float fadeTime, int musicTrack);
    engine::Routine FadeIn(engine::AudioSource* source, float fadeTime, int musicTrack);
    engine::Routine RaisePitch();

    bool duplicate_ = false;
    engine::RoutineId pitchRoutine_ = 0;
};
