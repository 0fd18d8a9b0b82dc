#pragma once

#include <cstdint>

namespace platform {

/// The desktop loop's clock and waits, on SDL's high-resolution counter, so that the program paces
/// its frames without including SDL itself.
struct SdlClock {
    /// The counter, from an arbitrary start; also a seed that differs from run to run.
    static std::uint64_t Ticks();
    static double SecondsPerTick();
    /// Returns after `milliseconds`, or at once when an event (input, a resize) arrives first.
    static void WaitForEvent(int milliseconds);
    static void Sleep(int milliseconds);
};

} // namespace platform
