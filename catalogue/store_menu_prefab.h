#pragma once

namespace engine {
class Runtime;
}

/// The wardrobe overlay's template: the thrower, the main menu and the game-over screen open it by
/// this name.
inline constexpr const char* kStoreMenuPrefab = "StoreMenu";

void RegisterStoreMenuPrefab(engine::Runtime& runtime);
