#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line per message, to stderr unless a sink is installed (tests capture lines this way).
/// Messages often carry text from files (stored values, content documents): control characters are
/// written as \xNN so that none can drive the terminal or break the line, and a message longer than
/// kMaxLineBytes is cut there with a note of how much was left out.
class Log {
public:
    static constexpr std::size_t kMaxLineBytes = 2000;

    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    /// Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Messages below this level are dropped (the headless bench silences info lines).
    static void SetMinimumLevel(LogLevel level);
    /// The message as it is written: escaped and cut as above.
    static std::string Printable(std::string_view message);

private:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace engine
