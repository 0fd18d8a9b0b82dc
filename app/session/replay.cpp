/*
 * Loads a recorded list of touches from JSON and plays it back frame by frame. ReadFile fetches
 * the text under a size limit, Parse checks it and expands taps and swipes into single events
 * keyed by frame, and Apply then hands one frame's events to the input. Events of the same frame
 * keep the order in which the file produced them. Because all checks happen in Parse, Apply has no
 * failure to report.
 */
#include "app/session/replay.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace app {

using nlohmann::json;

namespace {
bool ReadPoint(const json& j, engine::Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    // A number such as 1e300 is valid JSON but too large for a float, hence the finite check that
    // follows.
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}
bool ReadXY(const json& e, engine::Vector2& out) {
    // The contains tests must come first: operator[] on a const json object needs the key to
    // exist.
    if (!e.contains("x") || !e.contains("y") || !e["x"].is_number() || !e["y"].is_number()) return false;
    out = {e["x"].get<float>(), e["y"].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}
/// A non-negative whole number no larger than `limit`, whatever JSON number type it came as.
bool ReadCount(const json& e, const char* key, long limit, long& out) {
    if (!e.contains(key)) return false;
    const json& v = e[key];
    if (!v.is_number_unsigned()) return false; // negative ones are signed, fractions are floats
    const std::uint64_t value = v.get<std::uint64_t>();
    // Compared as unsigned 64-bit before the cast, so a huge value can't be narrowed into one that
    // seems to fit.
    if (value > static_cast<std::uint64_t>(limit)) return false;
    out = static_cast<long>(value);
    return true;
}
} // namespace

bool Replay::ReadFile(const std::string& fileName, std::string& text, std::string& error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems and fail only on reading, so it is
    // ruled out first. With ec nothing throws; a missing file passes here and fails at the open
    // below.
    if (std::filesystem::is_directory(fileName, ec)) {
        error = fileName + ": is a folder, not a replay file";
        return false;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot be read";
        return false;
    }
    text.clear();
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read is usually short and sets the fail bit, which ends the loop, but gcount
        // still tells how many bytes arrived.
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) {
            error = fileName + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB, more than any replay";
            text.clear();
            return false;
        }
    }
    // End of file sets eof and fail in the normal case; only bad means that reading itself broke
    // off.
    if (in.bad()) {
        error = fileName + ": cannot be read";
        return false;
    }
    return true;
}

bool Replay::Parse(const std::string& text, const std::string& fileName, Replay& replay, std::string& error) {
    // The false turns exceptions off, so broken text comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = fileName + ": not valid JSON";
        return false;
    }
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array()) {
        error = fileName + ": expected an object with an \"events\" array";
        return false;
    }
    // Everything is gathered here and moved out at the very end, so a failed parse leaves the
    // caller's replay as it was.
    Replay result;
    std::size_t index = 0;
    for (const json& e : doc["events"]) {
        const std::string where = fileName + ": event " + std::to_string(index++);
        long frame = 0;
        if (!e.is_object() || !ReadCount(e, "frame", kMaxFrame, frame)) {
            error = where + ": needs a whole \"frame\" from 0 to " + std::to_string(kMaxFrame);
            return false;
        }
        // Room for two is asked of every event because a tap adds two. With 499,999 stored, even a
        // single key is refused.
        if (result.eventCount_ + 2 > kMaxEvents) {
            error = where + ": more than " + std::to_string(kMaxEvents) + " touch events in all";
            return false;
        }
        if (!e.contains("type") || !e["type"].is_string()) {
            error = where + ": needs a \"type\"";
            return false;
        }
        const std::string type = e["type"].get<std::string>();
        Event ev;
        if (type == "tap") {
            if (!ReadXY(e, ev.position)) {
                error = where + ": a tap needs numbers \"x\" and \"y\"";
                return false;
            }
            ev.touchKind = engine::Input::RawKind::Down;
            result.Add(frame, ev);
            ev.touchKind = engine::Input::RawKind::Up;
            // The release comes one frame later, so the press is seen for a frame; a tap at frame
            // kMaxFrame therefore ends one past it.
            result.Add(frame + 1, ev);
        } else if (type == "swipe") {
            engine::Vector2 from, to;
            if (!e.contains("from") || !e.contains("to") || !ReadPoint(e["from"], from) || !ReadPoint(e["to"], to)) {
                error = where + ": a swipe needs \"from\" and \"to\" as [x, y]";
                return false;
            }
            long frames = 6;
            if (e.contains("frames") && (!ReadCount(e, "frames", 100000, frames) || frames < 1)) {
                error = where + ": \"frames\" must be a whole number from 1 to 100000";
                return false;
            }
            // A swipe adds one press and one event for each of its frames; checked before any is
            // added, so a small file can't expand past the limit.
            if (result.eventCount_ + static_cast<std::size_t>(frames) + 1 > kMaxEvents) {
                error = where + ": more than " + std::to_string(kMaxEvents) + " touch events in all";
                return false;
            }
            ev.position = from;
            ev.touchKind = engine::Input::RawKind::Down;
            result.Add(frame, ev);
            // From x 0 to 60 at frame 10 with 6 frames: press at frame 10, moves at 11 to 15 with
            // x 10 to 50, release at 16 with x 60.
            for (long i = 1; i <= frames; ++i) {
                ev.position = engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
                ev.touchKind = i == frames ? engine::Input::RawKind::Up : engine::Input::RawKind::Move;
                result.Add(frame + i, ev);
            }
        } else if (type == "key") {
            if (!e.contains("key") || e["key"] != "back") {
                error = where + ": the only key is \"back\"";
                return false;
            }
            ev.kind = Event::Kind::Back;
            result.Add(frame, ev);
        } else if (type == "touch") {
            static const std::map<std::string, engine::Input::RawKind> phases = {
                {"began", engine::Input::RawKind::Down},     {"moved", engine::Input::RawKind::Move},
                {"ended", engine::Input::RawKind::Up},       {"cancelled", engine::Input::RawKind::Cancel},
            };
            long finger = 0;
            // The order matters: is_string guards get, which throws on another type, and the count
            // test guards the at call below.
            if (!ReadCount(e, "finger", kMaxFinger, finger) || !e.contains("phase") || !e["phase"].is_string() || !phases.count(e["phase"].get<std::string>()) ||
                !ReadXY(e, ev.position)) {
                error = where + ": a touch needs \"finger\" (0 to " + std::to_string(kMaxFinger) +
                        "), \"phase\" (began, moved, ended, cancelled), \"x\", \"y\"";
                return false;
            }
            ev.finger = static_cast<int>(finger);
            ev.touchKind = phases.at(e["phase"].get<std::string>());
            result.Add(frame, ev);
        } else {
            error = where + ": unknown type \"" + type + "\"";
            return false;
        }
    }
    replay = std::move(result);
    return true;
}

// The lookup is by exact frame number, so the events of a frame that is passed over are not caught
// up later; call it for each frame in turn.
void Replay::Apply(long frame, engine::Input& input, int surfaceHeight) const {
    auto it = events_.find(frame);
    if (it == events_.end()) return;
    for (const Event& e : it->second) {
        if (e.kind == Event::Kind::Back) {
            input.QueueBack();
            continue;
        }
        // Flips y: on a surface 1170 high, 100 from the top becomes 1070 from the bottom.
        input.QueueTouch(e.touchKind, e.finger, {e.position.x, static_cast<float>(surfaceHeight) - e.position.y});
    }
}

} // namespace app
