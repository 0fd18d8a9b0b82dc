/*
 * Turns finger touches into OnTapped calls in two passes. The first walks the frame's touches,
 * remembering the collider under each unclaimed finger that goes down and matching it when that
 * finger lifts. The second calls the handlers, once the press list is no longer in use. Presses
 * persist between calls, so a tap may span many frames.
 */
#include "engine/physics/tap_tracker.h"

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace engine {

void TapTracker::Track(Input& input, Runtime& runtime, PhysicsWorld& world) {
    Camera* camera = Camera::main(runtime);
    auto under = [&](Vector2 pixel) {
        // Without a camera nothing is hit: no press starts, and a finger lifted then ends its
        // press without a tap.
        return camera ? world.OverlapPoint(camera->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f}).xy())
                      : std::vector<Collider*>{};
    };
    // Removes the finger's press as it returns it, so one press gives at most one tap; an unknown
    // finger yields an empty handle.
    auto take = [this](int fingerId) {
        auto it = std::find_if(presses_.begin(), presses_.end(), [fingerId](const Press& p) { return p.fingerId == fingerId; });
        if (it == presses_.end()) return ComponentHandle<Collider>{};
        ComponentHandle<Collider> held = it->collider;
        presses_.erase(it);
        return held;
    };

    std::vector<ObjectHandle> tapped;
    for (const Touch& touch : input.touches()) {
        switch (touch.phase) {
        case TouchPhase::Began: {
            take(touch.fingerId); // a press whose end was lost
            if (input.IsClaimed(touch.fingerId)) break;
            const std::vector<Collider*> hits = under(touch.position);
            // The front hit is the most recently made collider, and the press belongs to that one
            // alone.
            if (!hits.empty()) presses_.push_back({touch.fingerId, hits.front()});
            break;
        }
        case TouchPhase::Ended: {
            Collider* pressed = take(touch.fingerId).get();
            if (!pressed) break;
            const std::vector<Collider*> hits = under(touch.position);
            // The pressed collider need only be among the hits, so a newer one that has moved over
            // it does not spoil the tap.
            if (std::find(hits.begin(), hits.end(), pressed) != hits.end()) tapped.emplace_back(&pressed->gameObject());
            break;
        }
        case TouchPhase::Cancelled:
            take(touch.fingerId);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            break;
        }
    }

    // Handlers may destroy or load anything: look each object up again before every call, and walk
    // a copy of its components in case a handler adds one.
    for (const ObjectHandle& handle : tapped) {
        GameObject* object = handle.get();
        if (!object) continue;
        std::vector<Component*> receivers;
        for (const auto& c : object->components()) receivers.push_back(c.get());
        for (Component* c : receivers) {
            if (!handle.get()) break;
            c->OnTapped();
        }
    }
}

} // namespace engine
