#pragma once

namespace sound_synth {

// Not std::numbers: the web toolchain's standard library predates it.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

} // namespace sound_synth
