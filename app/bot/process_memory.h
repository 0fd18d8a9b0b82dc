#pragma once

#include <optional>

namespace app {

/// The program's resident memory as the system counts it, for soak runs.
struct ProcessMemory {
    double currentMegabytes = 0.0;
    double peakMegabytes = 0.0;
    /// Null where the system does not say (only Linux's /proc is read).
    static std::optional<ProcessMemory> Read();
};

} // namespace app
