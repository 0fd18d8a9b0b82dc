#pragma once

namespace engine {
class Runtime;
}

inline constexpr const char* kAchievementManagerPrefab = "AchievementManager";

/// The achievement checker's template; the main screen makes it once for the run.
void RegisterAchievementManagerPrefab(engine::Runtime& runtime);
