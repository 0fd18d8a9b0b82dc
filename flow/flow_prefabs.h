#pragma once

namespace engine {
class Runtime;
}

/// Templates the main screen makes on demand.
inline constexpr const char* kPauseMenuPrefab = "PauseMenu";
inline constexpr const char* kPauseMenuObjectivesPrefab = "PauseMenuObjectives";
inline constexpr const char* kPauseHoldPrefab = "PauseHold";
inline constexpr const char* kConfettiPrefab = "Confetti";
inline constexpr const char* kRecycleChainSkyPrefab = "RecycleChainSky";

/// The two pause screens and the resume countdown.
void RegisterPausePrefabs(engine::Runtime& runtime);
/// The confetti of a new best and the recycle-chain sky.
void RegisterCelebrationPrefabs(engine::Runtime& runtime);
