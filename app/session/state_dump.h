#pragma once

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

/// The game state as one JSON object, for bots, tests and bug reports: frame, time, screen, the named
/// objects with their screen rectangles (origin top-left) and the stored preferences.
nlohmann::json DumpState(GameSession& session);

} // namespace app
