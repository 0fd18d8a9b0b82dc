#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace app {

class GameSession;

/// The game state as one JSON object, for bots, tests and bug reports: frame, time, screen, the named
/// objects with their screen rectangles (origin top-left) and the stored preferences.
nlohmann::json DumpState(GameSession& session);

/// The state as JSON text. Names and stored strings may be any bytes: those that are not UTF-8 are
/// printed as U+FFFD, so the text always parses (a plain dump would throw on them).
std::string StateText(const nlohmann::json& state);

} // namespace app
