/*
 * Ties a physics body to a canvas element, in the direction that followsElement chooses. At the
 * start the body takes the element's size and place, and the height it gets becomes its row. After
 * that a sliding body is held to the row in Update and its element is put over it in LateUpdate,
 * while both return at once for a following body.
 */
#include "frontend/menu_button_body.h"

#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

void MenuButtonBody::Start() {
    engine::RectTransform* rect = element.get();
    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!rect || !camera) return;
    const float pixelsPerUnit = camera->PixelsPerUnit();
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>(); box && pixelsPerUnit > 0.0f) {
        // Screen pixels become world units: 200 pixels at 100 per unit make a box 2 units wide.
        const engine::Rect screen = rect->ScreenRect();
        box->size = {screen.width / pixelsPerUnit, screen.height / pixelsPerUnit};
    }
    MoveToElement();
    // Read after the move, or the row would be the height the body was created at.
    rowY_ = transform().position().y;
}

void MenuButtonBody::MoveToElement() {
    engine::RectTransform* rect = element.get();
    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!rect || !camera) return;
    const engine::Vector2 pixel = rect->ScreenPosition();
    engine::Vector3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
    world.z = 0.0f;
    transform().SetPosition(world);
}

void MenuButtonBody::Update() {
    if (followsElement) return;
    // Sideways only: the row keeps its height and the button stays upright.
    auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    const engine::Vector2 velocity = body->velocity();
    // Correcting the position alone would leave a vertical speed that carries the body off its row
    // again.
    if (velocity.y != 0.0f) body->SetVelocity({velocity.x, 0.0f});
    if (body->angularVelocity() != 0.0f) body->SetAngularVelocity(0.0f);
    const engine::Vector3 at = transform().position();
    if (at.y != rowY_ || transform().rotation() != 0.0f) {
        transform().SetPosition({at.x, rowY_, at.z});
        transform().SetRotation(0.0f);
    }
}

void MenuButtonBody::LateUpdate() {
    if (followsElement) return;
    if (engine::RectTransform* rect = element.get()) rect->PlaceAtWorldPoint(transform().position());
}
