#include "engine/render/sprite_system.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Camera* SpriteSystem::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->enabled || !c->gameObject().activeInHierarchy()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void SpriteSystem::OnDraw(DrawList& list) {
    Camera* camera = MainCamera();
    if (!camera) return;
    runtime_.SetClearColor(camera->backgroundColor);
    const float screenHeight = static_cast<float>(runtime_.screenHeight());
    const float ppu = camera->PixelsPerUnit();
    for (SpriteRenderer* r : renderers_) {
        if (!r->enabled || !r->sprite.valid() || r->color.a <= 0.0f || !r->gameObject().activeInHierarchy()) continue;
        const Transform& t = r->transform();
        const Vector2 size = r->WorldSize() * ppu;
        const Vector3 centre = camera->WorldToScreenPoint(t.position());
        const Vector2 pivot = r->sprite.pivot;
        SpriteDraw draw;
        draw.image = r->sprite.file;
        // The pivot sits on the object's position; screen rectangles have their origin at the top-left.
        draw.rect = {centre.x - size.x * pivot.x, screenHeight - centre.y - size.y * (1.0f - pivot.y), size.x, size.y};
        draw.pivot = {pivot.x, 1.0f - pivot.y};
        draw.rotation = t.rotation();
        draw.tint = r->color;
        const Vector2 scale = t.lossyScale();
        draw.flipX = r->flipX != (scale.x < 0.0f);
        draw.flipY = r->flipY != (scale.y < 0.0f);
        list.Add(runtime_.SortingLayerIndex(r->sortingLayerName), r->sortingOrder, std::move(draw));
    }
}

void SpriteSystem::OnComponentRemoved(Component* component) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), component), renderers_.end());
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), component), cameras_.end());
}

} // namespace engine
