/*
 * Registers a template that builds the thrower as a small object tree: a root that carries
 * placement, collider, animator and DinoController, a Rig child, and three picture layers under
 * the Rig. The animation clips address these children by path, so the names used in the curves and
 * in the tree must stay the same. Events placed in the clips carry the names DinoController
 * declares, which ties the moment of release to the throw's own timeline.
 */
#include "thrower/dino_prefab.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "thrower/dino_controller.h"

#include <memory>
#include <string>

namespace {

using engine::AnimatedProperty;

// A picture 150 pixels wide spans one unit, or 0.9 units once the root's scale is applied.
constexpr float kPixelsPerUnit = 150.0f;
/// Seconds into the throw at which the hand lets go, and at which the arms go up.
constexpr float kReleaseAt = 0.05f;
constexpr float kHandsUpAt = 0.15f;
// The throw's event times and its picture change at 0.25 must stay below this length, or the clip
// ends before reaching them.
constexpr float kThrowLength = 0.35f;

constexpr const char* kIdlePicture = "Thrower/dino_idle";
constexpr const char* kJumpPicture = "Thrower/dino_jump";
constexpr const char* kWalkPictures[] = {"Thrower/dino_walk_0", "Thrower/dino_walk_1"};
/// In play order: the first is the game-over face.
constexpr const char* kFacePictures[] = {"Thrower/face_0_gameover", "Thrower/face_1_normal", "Thrower/face_2_happy",
                                         "Thrower/face_3_cheeky",   "Thrower/face_4_determined", "Thrower/face_5_surprised"};

std::shared_ptr<const engine::AnimatorController> DinoAnimations() {
    // Built on the first call and then shared by every thrower; it is const because a change would
    // show in all of them.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto idle = std::make_shared<engine::AnimationClip>(DinoController::kIdleState, 1.2f, true);
        idle->AddCurve("Rig", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.6f, 1.03f}, {1.2f, 1.0f}});
        idle->AddEvent(0.0f, DinoController::kIdleStartEvent);

        auto walk = std::make_shared<engine::AnimationClip>(DinoController::kWalkState, 0.5f, true);
        walk->AddCurve("Rig", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.125f, 0.08f}, {0.25f, 0.0f}, {0.375f, 0.08f}, {0.5f, 0.0f}});
        walk->AddCurve("Rig", AnimatedProperty::Rotation, {{0.0f, -4.0f}, {0.25f, 4.0f}, {0.5f, -4.0f}});
        // The picture changes at 0.25, halfway through the loop, just as the first hop lands and
        // the tilt reaches its other extreme, so each step has its own hop.
        walk->AddSpriteCurve("Rig/Body", {{0.0f, kWalkPictures[0]}, {0.25f, kWalkPictures[1]}});
        // Without this key the body could keep the last walk picture when the walk gives way to
        // idle.
        idle->AddSpriteCurve("Rig/Body", {{0.0f, kIdlePicture}});

        auto toss = std::make_shared<engine::AnimationClip>("DinoThrow", kThrowLength, false);
        toss->AddCurve("Rig", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.12f, 0.22f}, {kThrowLength, 0.0f}});
        toss->AddCurve("Rig", AnimatedProperty::ScaleY, {{0.0f, 0.94f}, {0.12f, 1.05f}, {kThrowLength, 1.0f}});
        // The jump picture stays until 0.15 + 0.1 = 0.25 seconds, past the top of the hop at 0.12,
        // and the idle picture covers the landing.
        toss->AddSpriteCurve("Rig/Body", {{0.0f, kJumpPicture}, {kHandsUpAt + 0.1f, kIdlePicture}});
        toss->AddEvent(kReleaseAt, DinoController::kReleaseEvent);
        toss->AddEvent(kHandsUpAt, DinoController::kHandsUpEvent);

        auto built = std::make_shared<engine::AnimatorController>();
        built->AddState(DinoController::kWalkState, walk);
        built->AddState(DinoController::kIdleState, idle);
        built->AddState("DinoThrow", toss, DinoController::kIdleState);
        built->SetDefaultState(DinoController::kIdleState);
        built->AddAnyStateTransition(DinoController::kThrowTrigger, "DinoThrow");
        return built;
    }();
    return controller;
}

engine::SpriteRenderer& Layer(engine::Runtime& rt, engine::Transform& parent, const char* name, const std::string& picture,
                              const char* sortingLayer) {
    auto& object = rt.CreateObject(name, &parent);
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(picture, kPixelsPerUnit);
    renderer->sortingLayerName = sortingLayer;
    return *renderer;
}

} // namespace

void RegisterDinoPrefab(engine::Runtime& runtime) {
    runtime.RegisterTemplate(kDinoPrefab, [](engine::Runtime& rt) -> engine::GameObject* {
        auto& dino = rt.CreateObject(kDinoPrefab);
        dino.transform.localPosition = {0.0f, kDinoNormalY, 0.0f};
        dino.transform.localScale = {0.9f, 0.9f};
        // The clips move, tilt and stretch this child, leaving the root's height and scale
        // untouched, and face and costume follow the body.
        auto& rig = rt.CreateObject("Rig", &dino.transform);
        Layer(rt, rig.transform, "Body", kIdlePicture, "Dino");
        // Starts at entry 1 because entry 0 is the game-over face.
        auto& face = Layer(rt, rig.transform, "Face", kFacePictures[1], "DinoFaces");
        auto& costume = Layer(rt, rig.transform, "Costume", DinoController::kDefaultCostumeIdle, "DinoCostume");

        auto* box = dino.AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {1.4f, 1.6f};
        auto* animator = dino.AddComponent<engine::Animator>();
        animator->controller = DinoAnimations();

        auto* controller = dino.AddComponent<DinoController>();
        controller->anim = animator;
        controller->dinoFace = &face.gameObject();
        controller->costume = &costume.gameObject();
        for (const char* picture : kFacePictures) controller->faceList.push_back(picture);
        controller->storeMenu = "StoreMenu";
        controller->difficultySelection = "DifficultySelection";
        return &dino;
    });
}
