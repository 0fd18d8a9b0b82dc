/*
 * Forwards the frame loop's clock and waits to SDL; the difference of two Ticks() readings times
 * SecondsPerTick() is a span in seconds.
 */
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

namespace platform {

std::uint64_t SdlClock::Ticks() { return SDL_GetPerformanceCounter(); }

double SdlClock::SecondsPerTick() { return 1.0 / static_cast<double>(SDL_GetPerformanceFrequency()); }

void SdlClock::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void SdlClock::Sleep(int milliseconds) { SDL_Delay(static_cast<Uint32>(milliseconds)); }

} // namespace platform
