/*
 * Builds one piece of scenery from a sprite, its scale set by pixels per unit and its depth by
 * layer and order, and returns the object so callers can add tags, colliders or components.
 */
#include "app/dev/dev_picture.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace app {

engine::GameObject& DevPicture(engine::Runtime& rt, const char* name, const char* picture, engine::Vector3 at,
                               float pixelsPerUnit, const char* layer, int order) {
    auto& object = rt.CreateObject(name);
    object.transform.localPosition = at;
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(picture, pixelsPerUnit);
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return object;
}

} // namespace app
