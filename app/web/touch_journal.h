#pragma once

#include "engine/input/touch.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>

namespace engine {
class Input;
}

namespace app {

/// The last touches the game saw, as it saw them (finger ids, phases, positions), and how many
/// back presses reached it: what the web build's state query adds for browser tests and bug
/// reports, where the question is whether the page delivered the player's fingers faithfully.
class TouchJournal {
public:
    static constexpr std::size_t kCapacity = 256;

    /// Call once a frame, after the runtime has read its input.
    void Record(const engine::Input& input, long frame);
    /// {"touches": [{"frame", "finger", "phase", "x", "y"}...], "backPresses": N}; positions in
    /// pixels with the origin at the top-left, as in a screenshot. Stationary fingers are left out.
    nlohmann::json ToJson(int screenHeight) const;

private:
    struct Entry {
        long frame;
        int finger;
        engine::TouchPhase phase;
        float x;
        float y;
    };
    std::deque<Entry> entries_;
    long backPresses_ = 0;
};

} // namespace app
