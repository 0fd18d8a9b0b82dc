#pragma once

#include "engine/input/input.h"

#include <map>
#include <string>
#include <vector>

namespace app {

/// A recorded list of timed touches and keys. The file speaks in screen pixels with the origin at the
/// top-left, as players and tools see a screenshot; the runtime gets bottom-left positions.
class Replay {
public:
    struct Event {
        enum class Kind { Touch, Back };
        Kind kind = Kind::Touch;
        engine::Input::RawKind touchKind = engine::Input::RawKind::Down;
        int finger = 0;
        engine::Vector2 position; ///< top-left origin, as in the file
    };

    /// Limits that keep a hostile or broken file from taking the machine: a day of frames at 60 per
    /// second, events enough for hours of busy play, and the file size that many take.
    static constexpr long kMaxFrame = 60L * 60 * 60 * 24;
    static constexpr std::size_t kMaxEvents = 500'000;
    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    static constexpr int kMaxFinger = 1'000'000;

    /// The file's text; false with "<file>: <problem>" for a folder, a file that cannot be read or
    /// one larger than kMaxFileBytes (read no further than that, so that /dev/zero ends too).
    static bool ReadFile(const std::string& fileName, std::string& text, std::string& error);
    /// False with "<file>: <problem>" when the text is not a valid replay.
    static bool Parse(const std::string& text, const std::string& fileName, Replay& replay, std::string& error);

    /// Queues the events of this frame into the input, turning positions to the runtime's origin.
    /// Positions are pixels of the whole drawn picture, as in a screenshot, so surfaceHeight is the
    /// drawing surface's, not the game screen's.
    void Apply(long frame, engine::Input& input, int surfaceHeight) const;
    long lastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }
    std::size_t eventCount() const { return eventCount_; }

private:
    void Add(long frame, Event e) {
        events_[frame].push_back(e);
        ++eventCount_;
    }
    std::map<long, std::vector<Event>> events_;
    std::size_t eventCount_ = 0;
};

} // namespace app
