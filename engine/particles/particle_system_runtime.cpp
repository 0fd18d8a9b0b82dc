/*
 * Steps the registered particle systems in the animation phase and turns their live particles into
 * sprite draws. Both passes walk one list of plain pointers, skipping empty slots and inactive
 * objects. A removed component has to leave that list, and how it leaves depends on whether a step
 * is running.
 */
#include "engine/particles/particle_system_runtime.h"

#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace engine {

void ParticleSystemRuntime::OnAnimationStep() {
    stepping_ = true;
    const GameTime& clock = runtime_.time();
    // Simulate may lead to systems being added or removed. The count taken here leaves newcomers
    // for the next step, and indexing survives a reallocation of the list.
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ParticleSystem* system = systems_[i];
        if (!system || !system->gameObject().activeInHierarchy()) continue;
        system->Simulate(system->useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    stepping_ = false;
    // Slots blanked during the loop are closed up only now, when no index depends on them.
    systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
}

void ParticleSystemRuntime::OnDraw(DrawList& list) {
    const Camera* camera = Camera::main(runtime_);
    if (!camera) return;
    const float screenHeight = static_cast<float>(runtime_.screenHeight());
    const float ppu = camera->PixelsPerUnit();
    for (ParticleSystem* system : systems_) {
        if (!system || !system->gameObject().activeInHierarchy() || system->particleCount() == 0) continue;
        const int layer = runtime_.SortingLayerIndex(system->sortingLayerName);
        for (const Particle& p : system->particles()) {
            const Sprite* sprite = system->SpriteOf(p);
            if (!sprite) continue;
            // Keeps colour and size from running past their end values.
            const float life = std::clamp(p.lifeFraction(), 0.0f, 1.0f);
            const Color tint = Color::Lerp(system->startColor, system->endColor, life);
            if (tint.a <= 0.0f) continue;
            const float side = (system->startSize + (system->endSize - system->startSize) * life) * ppu;
            // The size is the longer side; the other follows the picture's proportions.
            const Vector2 natural = sprite->pixelSize;
            const float longest = std::max(natural.x, natural.y);
            // A 64x32 picture with side 20 becomes 20x10; one without a size is drawn as a square.
            const Vector2 size = longest > 0.0f ? Vector2{side * natural.x / longest, side * natural.y / longest}
                                                : Vector2{side, side};
            const Vector3 centre = camera->WorldToScreenPoint(Vector3(p.position));
            SpriteDraw draw;
            draw.image = sprite->file;
            // Flips y and moves from centre to corner: height 600, centre.y 500 and size.y 10 give
            // 95.
            draw.rect = {centre.x - size.x * 0.5f, screenHeight - centre.y - size.y * 0.5f, size.x, size.y};
            draw.pivot = {0.5f, 0.5f};
            draw.rotation = p.rotation;
            draw.tint = tint;
            list.Add(layer, system->sortingOrder, std::move(draw));
        }
    }
}

void ParticleSystemRuntime::OnComponentRemoved(Component* component) {
    // Erasing here would shift later systems under the running index, and one would miss its step.
    if (stepping_) {
        for (ParticleSystem*& s : systems_) {
            if (s == component) s = nullptr;
        }
        return;
    }
    systems_.erase(std::remove(systems_.begin(), systems_.end(), component), systems_.end());
}

} // namespace engine
