#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line per message, to stderr unless a sink is installed (tests capture lines this way).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    /// Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Messages below this level are dropped (the headless bench silences info lines).
    static void SetMinimumLevel(LogLevel level);

private:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace engine
