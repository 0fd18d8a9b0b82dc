#pragma once

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

/// Template name of the language service: the start-up screen creates it once per run.
inline constexpr const char* kLocalizationManagerPrefab = "LocalizationManager";

engine::GameObject* BuildLocalizationManager(engine::Runtime& runtime);

/// Registers BuildLocalizationManager under kLocalizationManagerPrefab.
void RegisterLocalizationManagerPrefab(engine::Runtime& runtime);
