#pragma once

namespace engine {
class Runtime;
}

/// Templates of the power-ups: the pickup, the effects and their blasts, the garbage rain of the
/// game-over screen, and the main screen's power-up module.
inline constexpr const char* kPowerUpPrefab = "PowerUp";
inline constexpr const char* kPowerUpExplosionPrefab = "PowerUpExplosion";
inline constexpr const char* kBombParticlesPrefab = "BombParticles";
inline constexpr const char* kBombFlashPrefab = "BombFlash";
inline constexpr const char* kRecycleExplosionPrefab = "RecycleExplosion";
inline constexpr const char* kRecycleChainPrefab = "RecycleChain";
inline constexpr const char* kSlowmoClockPrefab = "SlowmoClock";
inline constexpr const char* kGarbageRainPrefab = "GarbageRain";
inline constexpr const char* kRainGroundPrefab = "RainGround";
inline constexpr const char* kPlayFieldPowerUpsPrefab = "PlayFieldPowerUps";

void RegisterPowerUpPrefabs(engine::Runtime& runtime);
