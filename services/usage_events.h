#pragma once

#include <cstddef>
#include <deque>
#include <string>

/// The named usage events the game's handlers record ("mainMenuPlayButtonPressed", "gameplayFinalScore
/// 42 on Basic"). Nothing in the game reads them back; the latest ones are kept in memory so that a
/// run can be looked at from outside (tests, bug reports).
class UsageEvents {
public:
    /// How many of the latest events are kept; older ones are dropped.
    static constexpr std::size_t kKept = 256;

    static void Record(std::string name);
    static const std::deque<std::string>& Recent();
    /// True when an event of exactly this name is among the kept ones.
    static bool WasRecorded(const std::string& name);
    static void Clear();
};
