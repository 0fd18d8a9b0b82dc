/*
 * Fits the slow-motion picture to the view once, at the start, and takes it away when its
 * animation says so. Start() measures from the main camera; later the closing event reaches
 * OnAnimationEvent(), which hands over to DestroySlowmoclock().
 */
#include "powerups/slowmo_clock.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "services/sprite_background_scaler.h"

namespace {

// From the view's upper-left corner to the stopwatch's centre: clear of the score panel and of the
// rounded corners of a phone.
constexpr float kWatchInsetX = 0.95f;
constexpr float kWatchInsetY = 2.3f;

} // namespace

void SlowmoClock::Start() {
    const engine::Camera* camera = engine::Camera::main(runtime());
    // Without a main camera there is nothing to measure from, so both pictures keep the place and
    // scale they already have.
    if (!camera) return;
    const engine::Vector3 centre = camera->transform().position();
    if (engine::GameObject* vignette = overlay.get()) {
        vignette->transform.SetPosition({centre.x, centre.y, 0.0f});
        if (auto* picture = vignette->GetComponent<engine::SpriteRenderer>(); picture && picture->sprite.valid()) {
            vignette->transform.localScale = SpriteBackgroundScaler::CoveringScale(runtime(), picture->sprite.worldSize());
        }
    }
    if (engine::GameObject* stopwatch = watch.get()) {
        // Camera centre minus half the width is the left edge, and centre plus orthographicSize is
        // the top edge. With the centre at y 0 and orthographicSize 5 the stopwatch stands at y 5
        // - 2.3 = 2.7.
        stopwatch->transform.SetPosition({centre.x - camera->halfWidth() + kWatchInsetX,
                                          centre.y + camera->orthographicSize - kWatchInsetY, 0.0f});
    }
}

void SlowmoClock::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kDestroyEvent) DestroySlowmoclock();
}

void SlowmoClock::DestroySlowmoclock() {
    if (engine::GameObject* vignette = overlay.get()) vignette->Destroy();
    gameObject().Destroy();
}
