/*
 * Registers the builders from which the runtime makes pieces, their bubbles and their trails; this
 * has to happen before one is asked for by name. One builder serves all five piece templates and
 * differs only by a colour index, which selects both the template name and the picture, so the two
 * tables must keep the same order. Each piece stores the names of its bubble and trail templates
 * for later use. Within the shared layer the trail is drawn first, then the bubble, then the
 * piece.
 */
#include "garbage/garbage_prefabs.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"

#include <memory>
#include <string>

namespace {

// Must equal the constant in garbage_item.cpp, or a piece would change size when SetPicture gives
// it a new picture.
constexpr float kPiecePixelsPerUnit = 125.0f;
// Slightly inside the picture, whose half width is 0.4 units for 100 pixels.
constexpr float kPieceRadius = 0.35f;
constexpr const char* kColourNames[] = {"coin", "green", "red", "yellow", "blue"};

// Built on the first call and then shared by all trails.
std::shared_ptr<const engine::AnimatorController> TrailController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        const char* states[] = {"AccelAnimationGreen", "AccelAnimationRed", "AccelAnimationYellow", "AccelAnimationBlue"};
        for (int i = 0; i < 4; ++i) {
            auto clip = std::make_shared<engine::AnimationClip>(states[i], 0.3f, true);
            // The offset of 1 skips the coin: state 1, AccelAnimationRed, takes name 2 and shows
            // Effects/trail_red.
            const std::string picture = std::string("Effects/trail_") + kColourNames[i + 1];
            // The curve finds its object by name, so this must match the child created in the
            // trail template.
            clip->AddSpriteCurve("Streak", {{0.0f, picture}});
            // A slight flicker, so that the streak reads as speed rather than as a stripe.
            clip->AddCurve("Streak", engine::AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.15f, 0.85f}, {0.3f, 1.0f}});
            built->AddState(states[i], std::move(clip));
        }
        return built;
    }();
    return controller;
}

engine::GameObject* BuildPiece(engine::Runtime& rt, int colourIndex) {
    auto& object = rt.CreateObject("Garbage");
    // A coin piece takes a colour when it is made; until then its tag says what it is.
    object.tag = colourIndex == 0 ? "coin" : kGarbageTemplates[colourIndex];
    auto* picture = object.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(colourIndex == 0 ? std::string("Garbage/coin")
                                        : std::string("Garbage/") + kColourNames[colourIndex] + "_0",
                       kPiecePixelsPerUnit);
    picture->sortingLayerName = kGarbageLayer;
    picture->sortingOrder = 2;
    auto* body = object.AddComponent<engine::Rigidbody2D>();
    // The piece is moved by its own code, not by gravity, and as a trigger it reports contacts
    // without being pushed.
    body->bodyType = engine::RigidbodyType::Kinematic;
    auto* circle = object.AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = kPieceRadius;
    auto* piece = object.AddComponent<GarbageItem>();
    piece->templateName = kGarbageTemplates[colourIndex];
    piece->rigidBody = body;
    piece->collider = circle;
    piece->spriteRenderer = picture;
    piece->garbageBubble = kGarbageBubblePrefab;
    piece->accelFX = kAccelTrailPrefab;
    piece->powerUpExplosion = "PowerUpExplosion";
    piece->recycleExplosion = "RecycleExplosion";
    // The order is fixed by setGarbageBubbleColor: colour index minus one, with the neutral
    // picture last.
    piece->garbageBubbles = {"Garbage/bubble_green", "Garbage/bubble_red", "Garbage/bubble_yellow", "Garbage/bubble_blue",
                             "Garbage/bubble_neutral"};
    return &object;
}

} // namespace

void RegisterGarbagePrefabs(engine::Runtime& runtime) {
    for (int colour = 0; colour <= 4; ++colour) {
        // The index is captured by value because the builder runs long after the loop has ended.
        runtime.RegisterTemplate(kGarbageTemplates[colour], [colour](engine::Runtime& rt) { return BuildPiece(rt, colour); });
    }
    runtime.RegisterTemplate(kGarbageBubblePrefab, [](engine::Runtime& rt) -> engine::GameObject* {
        auto& object = rt.CreateObject("GarbageBubble");
        auto* picture = object.AddComponent<engine::SpriteRenderer>();
        // Only a starting picture; colouring the bubble replaces it but keeps its pixels per unit.
        picture->SetSprite("Garbage/bubble_green", kPiecePixelsPerUnit);
        picture->sortingLayerName = kGarbageLayer;
        picture->sortingOrder = 1;
        return &object;
    });
    runtime.RegisterTemplate(kAccelTrailPrefab, [](engine::Runtime& rt) -> engine::GameObject* {
        auto& object = rt.CreateObject("AccelFX");
        // As a child, the streak can be offset and scaled by the clip while the fall moves the
        // parent.
        auto& streak = rt.CreateObject("Streak", &object.transform);
        // The streak trails above the piece as it shoots down.
        streak.transform.localPosition = {0.0f, 1.0f, 0.0f};
        auto* picture = streak.AddComponent<engine::SpriteRenderer>();
        picture->SetSprite("Effects/trail_green", kPiecePixelsPerUnit);
        picture->sortingLayerName = kGarbageLayer;
        picture->sortingOrder = 0;
        auto* animator = object.AddComponent<engine::Animator>();
        animator->controller = TrailController();
        return &object;
    });
}
