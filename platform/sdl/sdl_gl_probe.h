#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

/// Asks which OpenGL the display offers from a short-lived child process, so that this process
/// never loads a GL driver only to learn that it draws on the CPU: once loaded, a driver stays
/// mapped for the program's life (the CPU rasteriser's shader compiler alone is tens of megabytes,
/// more than everything else a software-drawn window holds), even after its renderer is gone.
class SdlGlProbe {
public:
    /// Starts the child. Call it before SDL starts in this process, while it has no other thread:
    /// the child starts SDL and opens its own connection to the display. `unhurried`: nobody
    /// waits for the answer, and the child yields the processor to the game's start.
    static SdlGlProbe Start(bool unhurried = false);

    SdlGlProbe(SdlGlProbe&& other) noexcept;
    SdlGlProbe& operator=(SdlGlProbe&&) = delete;
    SdlGlProbe(const SdlGlProbe&) = delete;
    ~SdlGlProbe();

    /// The GL_RENDERER string of the renderer SDL picks for a window, as the window's own check
    /// would read it; empty where that renderer is not OpenGL or no accelerated renderer opens.
    /// Nothing when the child gave no answer within the time (it is then ended) or never started.
    /// Asked once: later calls return nothing.
    std::optional<std::string> Answer(int timeoutMs);

private:
    SdlGlProbe(pid_t child, int reply) : child_(child), reply_(reply) {}
    void Finish(bool kill);

    pid_t child_ = -1;
    int reply_ = -1;
};

} // namespace platform
