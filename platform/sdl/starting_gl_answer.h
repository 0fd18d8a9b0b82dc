#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// What a window's start takes for the GL probe's answer without waiting for the probe: the
/// software GL kept from the run before on this display, or, where nothing is kept and the
/// machine has no device a GPU driver could draw through, a presumed software GL. A GL needs such
/// a device (a DRM node, NVIDIA's or WSL's) to draw anywhere but on the CPU, so on a machine
/// without one the probe can only answer software, or no accelerated renderer at all: both leave
/// the window to SDL's software renderer. Nothing where the probe's answer is to be waited for
/// (a GPU may draw, or the run before learnt that one does). Either way the probe still runs, and
/// what it answers is kept for the next start.
/// `kept`: KeptGlAnswer's answer for this display; `devices`: the device folder, /dev.
std::optional<std::string> StartingGlAnswer(const std::optional<std::string>& kept,
                                            const std::filesystem::path& devices = "/dev");

/// Whether `devices` holds a node a GPU driver draws through.
bool HasGpuDevice(const std::filesystem::path& devices);

} // namespace platform
