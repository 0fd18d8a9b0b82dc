/*
 * Registers the recipe for the achievement checker: one object whose component learns by name
 * which popup to open.
 */
#include "progression/achievement_manager_prefab.h"

#include "engine/core/runtime.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/reward_popup_prefabs.h"

void RegisterAchievementManagerPrefab(engine::Runtime& runtime) {
    runtime.RegisterTemplate(kAchievementManagerPrefab, [](engine::Runtime& rt) -> engine::GameObject* {
        auto& object = rt.CreateObject(kAchievementManagerPrefab);
        auto* checker = object.AddComponent<AchievementSingletonManager>();
        // CreateRewardPopup() makes the popup from this name; with an empty one it returns nullptr
        // and nothing is shown.
        checker->reward = kRewardPopupPrefab;
        checker->dinoRex = "CostumePreview/executive";
        return &object;
    });
}
