/*
 * Reads the process's current and peak resident memory from Linux's /proc/self/status, in
 * megabytes.
 */
#include "app/bot/process_memory.h"

#include <fstream>
#include <string>

namespace app {

std::optional<ProcessMemory> ProcessMemory::Read() {
#if defined(__linux__)
    std::ifstream status("/proc/self/status");
    ProcessMemory memory;
    int found = 0;
    for (std::string line; std::getline(status, line);) {
        // "VmRSS:     12345 kB"
        const bool current = line.rfind("VmRSS:", 0) == 0;
        const bool peak = line.rfind("VmHWM:", 0) == 0;
        if (!current && !peak) continue;
        // stod skips the blanks after the six-character label and stops at the unit: 12345 kB
        // gives about 12.06.
        const double megabytes = std::stod(line.substr(6)) / 1024.0;
        (current ? memory.currentMegabytes : memory.peakMegabytes) = megabytes;
        ++found;
    }
    // Both lines must have turned up, so a half-filled result is never returned.
    if (found == 2) return memory;
#endif
    return std::nullopt;
}

} // namespace app
