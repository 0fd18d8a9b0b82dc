#pragma once

#include <cstdint>

namespace sound_synth {

/// White noise from a 32-bit xorshift generator: the same seed gives the same hiss on every
/// machine, so a source always renders to the same file.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(Scramble(seed)) {}

    /// Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
    }

    /// Spreads neighbouring seeds (note 1, note 2, ...) far apart; never returns 0, which xorshift
    /// would keep for ever.
    static std::uint32_t Scramble(std::uint32_t seed) {
        std::uint32_t x = seed + 0x9E3779B9u;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        x ^= x >> 16;
        return x == 0 ? 0x6D2B79F5u : x;
    }

private:
    std::uint32_t state_;
};

} // namespace sound_synth
