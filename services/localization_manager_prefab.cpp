/*
 * Builds the object that carries the LocalizationManager component and registers that builder as a
 * template, which has to happen before the template is instantiated by name.
 */
#include "services/localization_manager_prefab.h"

#include "engine/core/runtime.h"
#include "services/localization_manager.h"

engine::GameObject* BuildLocalizationManager(engine::Runtime& runtime) {
    engine::GameObject& object = runtime.CreateObject("LocalizationManager");
    object.AddComponent<LocalizationManager>();
    return &object;
}

void RegisterLocalizationManagerPrefab(engine::Runtime& runtime) {
    runtime.RegisterTemplate(kLocalizationManagerPrefab, BuildLocalizationManager);
}
