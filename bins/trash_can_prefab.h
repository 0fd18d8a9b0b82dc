#pragma once

namespace engine {
class Runtime;
}

/// Template names of the four bins, in colour order (green, red, yellow, blue), and of their effects.
inline constexpr const char* kTrashCanPrefabs[4] = {"TrashCanGreen", "TrashCanRed", "TrashCanYellow", "TrashCanBlue"};
inline constexpr const char* kComboFirePrefab = "ComboFire";
inline constexpr const char* kComboExplosionPrefab = "ComboExplosion";
inline constexpr const char* kShieldBreakPrefab = "ShieldBreakFlash";

/// Registers the bin templates and the effects they create.
void RegisterTrashCanPrefabs(engine::Runtime& runtime);
