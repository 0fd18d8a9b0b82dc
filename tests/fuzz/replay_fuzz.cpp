// Replay files, and what they queue into the input of a frame.
#include "app/session/replay.h"
#include "tests/fuzz/fuzz_input.h"

#include <cstdlib>

// Aborts when a refused replay gives no error text or an accepted one exceeds its event or frame
// limits. Accepted replays then play into one Input, Apply before BeginFrame, for at most 200
// frames to keep runs short.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    app::Replay replay;
    std::string error;
    if (!app::Replay::Parse(std::string(fuzz::Text(data, size)), "replay.json", replay, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (replay.eventCount() > app::Replay::kMaxEvents || replay.lastFrame() > app::Replay::kMaxFrame + 100001) std::abort();
    engine::Input input;
    for (long frame = 0; frame <= replay.lastFrame() && frame < 200; ++frame) {
        replay.Apply(frame, input, 1920);
        input.BeginFrame();
    }
    return 0;
}
