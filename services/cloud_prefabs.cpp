/*
 * Registers a template for each of the two clouds, both made by one builder and differing in name,
 * picture and pixels per unit. A template is a function that makes a new object from the runtime
 * it is given.
 */
#include "services/cloud_prefabs.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "services/cloud_controller.h"

namespace {

engine::GameObject* BuildCloud(engine::Runtime& rt, const char* name, const char* picture, float pixelsPerUnit) {
    auto& cloud = rt.CreateObject(name);
    auto* sprite = cloud.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(picture, pixelsPerUnit);
    sprite->sortingLayerName = "Background";
    sprite->sortingOrder = 5;
    sprite->color = engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
    // The controller moves the cloud and removes it in the end, so whoever spawns one need not
    // keep track of it.
    cloud.AddComponent<CloudController>();
    return &cloud;
}

} // namespace

void RegisterCloudPrefabs(engine::Runtime& runtime) {
    runtime.RegisterTemplate(kCloud1Prefab, [](engine::Runtime& rt) { return BuildCloud(rt, kCloud1Prefab, "Clouds/cloud_1", 110.0f); });
    runtime.RegisterTemplate(kCloud2Prefab, [](engine::Runtime& rt) { return BuildCloud(rt, kCloud2Prefab, "Clouds/cloud_3", 130.0f); });
}
