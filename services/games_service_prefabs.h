#pragma once

namespace engine {
class Runtime;
}

/// The local games service's own screens: "SignInScreen" and "LeaderboardScreen".
void RegisterGamesServicePrefabs(engine::Runtime& runtime);
