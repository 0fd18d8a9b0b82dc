#pragma once

#include <cstdint>

namespace engine {

/// The one source of randomness of a run, so that a seed and a list of touches replay a game exactly.
/// Own arithmetic instead of the standard distributions, whose results differ between libraries
/// (the browser build uses another one).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max] (both ends included, as a float range may reach its end).
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    std::uint64_t state_[4] = {};
};

} // namespace engine
