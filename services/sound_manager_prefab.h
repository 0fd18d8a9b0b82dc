#pragma once

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

/// Template name of the sound service: the first screen creates it once per run.
inline constexpr const char* kSoundManagerPrefab = "SoundManager";

/// The sound service's object: an effects player, a looping music player and the SoundManager
/// with its clips loaded from the content.
engine::GameObject* BuildSoundManager(engine::Runtime& runtime);

/// Registers BuildSoundManager under kSoundManagerPrefab.
void RegisterSoundManagerPrefab(engine::Runtime& runtime);
