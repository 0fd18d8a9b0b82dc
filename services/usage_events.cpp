/*
 * Keeps the latest events in one queue shared by the whole process: Record adds at the back and
 * drops from the front.
 */
#include "services/usage_events.h"

#include <algorithm>

namespace {

std::deque<std::string>& Events() {
    // Made on the first call, so it exists whichever method is used first.
    static std::deque<std::string> events;
    return events;
}

} // namespace

void UsageEvents::Record(std::string name) {
    auto& events = Events();
    events.push_back(std::move(name));
    while (events.size() > kKept) events.pop_front();
}

const std::deque<std::string>& UsageEvents::Recent() { return Events(); }

bool UsageEvents::WasRecorded(const std::string& name) {
    const auto& events = Events();
    return std::find(events.begin(), events.end(), name) != events.end();
}

void UsageEvents::Clear() { Events().clear(); }
