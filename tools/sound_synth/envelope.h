#pragma once

namespace sound_synth {

/// Attack, decay, sustain, release. The attack rises in a straight line; decay and release fall
/// exponentially, as struck and plucked things do: the level drops to about a third every
/// `decay` (or `release`) seconds.
class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release, int sampleRate);

    void NoteOff();
    float Next();
    /// Silent for good: released (or decayed to a sustain of 0) below hearing.
    bool finished() const { return finished_; }

    /// Seconds the release needs to fall below hearing.
    static double ReleaseSeconds(float release);

private:
    enum class Stage { Attack, Decay, Release };
    Stage stage_ = Stage::Attack;
    double level_ = 0.0;
    double attackStep_;
    double decayFactor_;
    double releaseFactor_;
    double sustain_;
    bool finished_ = false;
};

} // namespace sound_synth
