/*
 * Drops messages below the minimum level, turns the rest into one bounded, printable line and
 * hands it to the installed sink or, without one, to stderr. Info, Warning and Error all go
 * through Write, so both outputs get the same escaped text.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
// Built on first use, so logging works even while static objects of other files are being
// initialised.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "log";
}
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }
void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

std::string Log::Printable(std::string_view message) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The cut counts raw bytes before escaping: 2000 control bytes still become 8000 characters.
    const std::string_view kept = message.substr(0, kMaxLineBytes);
    std::string line;
    line.reserve(kept.size() + 32);
    for (const char c : kept) {
        // Without the cast a signed char of 0x80 or more is negative and would be escaped as a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xf];
        } else {
            line += c;
        }
    }
    if (message.size() > kept.size()) {
        line += " ... (" + std::to_string(message.size() - kept.size()) + " more bytes)";
    }
    return line;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinimumLevel()) return;
    const std::string line = Printable(message);
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", Prefix(level), line.c_str());
}

} // namespace engine
