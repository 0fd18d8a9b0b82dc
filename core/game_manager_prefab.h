#pragma once

namespace engine {
class Runtime;
}

/// Template of the game manager with the garbage art it hands out.
inline constexpr const char* kGameManagerPrefab = "GameManager";

void RegisterGameManagerPrefab(engine::Runtime& runtime);
