/*
 * Turns the registered renderers into draw list entries, as seen by one camera. OnDraw picks that
 * camera, skips what cannot be seen, and converts each remaining sprite from world units to a
 * screen rectangle with its origin at the top-left. A picture that spans the screen on layer 0
 * goes through AddBackdrop, which repeats it out to the surface's edges. Renderers and cameras are
 * held as plain pointers, so OnComponentRemoved has to drop them when their component goes.
 */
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
        // A tagged camera wins at once wherever it stands in the list; otherwise the first usable
        // one in order of registration serves.
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void SpriteSystem::OnDraw(DrawList& list) {
    Camera* camera = MainCamera();
    // Without a usable camera the frame gets no sprites and the clear colour stays as it was.
    if (!camera) return;
    runtime_.SetClearColor(camera->backgroundColor);
    const float screenHeight = static_cast<float>(runtime_.screenHeight());
    const float screenWidth = static_cast<float>(runtime_.screenWidth());
    const Rect area = runtime_.playArea();
    const float sideLeft = area.x;
    // What is left beside the play area: a surface 2000 wide with an area at 460 of width 1080
    // leaves 2000 - 1540 = 460.
    const float sideRight = static_cast<float>(runtime_.surfaceWidth()) - (area.x + area.width);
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
        // Flag and negative scale each mirror the picture, so both together cancel out.
        draw.flipX = r->flipX != (scale.x < 0.0f);
        draw.flipY = r->flipY != (scale.y < 0.0f);
        const int layer = runtime_.SortingLayerIndex(r->sortingLayerName);
        if (layer == 0 && SpansTheScreen(draw, screenWidth)) {
            AddBackdrop(list, layer, r->sortingOrder, std::move(draw), -sideLeft, screenWidth + sideRight);
        } else {
            list.Add(layer, r->sortingOrder, std::move(draw));
        }
    }
}

bool SpriteSystem::SpansTheScreen(const SpriteDraw& draw, float screenWidth) {
    // Half a pixel of slack: a picture scaled to the view's width lands on its edges within rounding.
    return draw.rotation == 0.0f && draw.rect.x <= 0.5f && draw.rect.x + draw.rect.width >= screenWidth - 0.5f;
}

void SpriteSystem::AddBackdrop(DrawList& list, int layer, int order, SpriteDraw draw, float surfaceLeft,
                               float surfaceRight) {
    // Nothing to fill at the sides, so the picture keeps its exact, unrounded edges.
    if (surfaceLeft >= 0.0f && surfaceRight <= draw.rect.x + draw.rect.width) {
        list.AddBackdrop(layer, order, std::move(draw));
        return;
    }
    // Whole-pixel edges: fractional ones leave a hairline of the clear colour at every seam.
    const float left = std::round(draw.rect.x);
    const float right = std::round(draw.rect.x + draw.rect.width);
    const float width = right - left;
    draw.rect.x = left;
    draw.rect.width = width;
    // Copies turned over at every seam meet their neighbour edge to edge, so the scenery carries on
    // instead of jumping back to its other side.
    float coveredLeft = draw.rect.x;
    // A picture from 0 to 1080 on a surface from -460 gets one flipped copy at -1080; a second
    // copy further out would be unflipped again. Each pass moves by width, so the loop ends only
    // for a positive width.
    for (bool flip = !draw.flipX; coveredLeft > surfaceLeft; flip = !flip) {
        SpriteDraw copy = draw;
        coveredLeft -= width;
        copy.rect.x = coveredLeft;
        copy.flipX = flip;
        list.AddBackdrop(layer, order, std::move(copy));
    }
    float coveredRight = right;
    for (bool flip = !draw.flipX; coveredRight < surfaceRight; flip = !flip) {
        SpriteDraw copy = draw;
        copy.rect.x = coveredRight;
        copy.flipX = flip;
        coveredRight += width;
        list.AddBackdrop(layer, order, std::move(copy));
    }
    // Handed over last, because both loops copy from it.
    list.AddBackdrop(layer, order, std::move(draw));
}

void SpriteSystem::OnComponentRemoved(Component* component) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), component), renderers_.end());
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), component), cameras_.end());
}

} // namespace engine
