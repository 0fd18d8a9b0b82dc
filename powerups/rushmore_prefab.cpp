/*
 * Builds the monument as one root picture with four faces and a smoke plume as children. The
 * children are placed in the picture's own pixels, so when RushmoreFace scales and moves the root
 * they stay on their spots. RushmoreFaces receives handles to the faces and the smoke, with a list
 * of expression pictures for each face.
 */
#include "powerups/rushmore_prefab.h"

#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "powerups/rushmore_face.h"
#include "powerups/rushmore_faces.h"

#include <string>

namespace {

using namespace engine;

constexpr float kPixelsPerUnit = 100.0f;
/// The monument picture's size in pixels; the faces are placed in its pixels, origin top-left.
constexpr Vector2 kMonumentPixels{720.0f, 1280.0f};
// The index ties together a centre, the face object's name, its picture paths and its slot in
// RushmoreFaces.
constexpr Vector2 kFaceCentres[RushmoreFaces::kFaces] = {{100.0f, 584.0f}, {270.0f, 576.0f}, {450.0f, 576.0f}, {620.0f, 584.0f}};
// The first entry is the expression each face starts with.
constexpr const char* kExpressions[] = {"0_calm", "1_smile", "2_surprised", "3_laugh"};
// Sky 0, world 1, monument 2, faces 3, smoke 4: all on the background layer, behind the play.
constexpr int kMonumentOrder = 2;
constexpr int kFaceOrder = 3;
constexpr int kSmokeOrder = 4;

// Turns a picture pixel into a position relative to the picture's centre, flipping y because
// pixels count downwards. The first face's centre, 100 and 584, becomes -2.6 and 0.56.
Vector3 LocalOfPixel(Vector2 pixel) {
    return {(pixel.x - kMonumentPixels.x * 0.5f) / kPixelsPerUnit, (kMonumentPixels.y * 0.5f - pixel.y) / kPixelsPerUnit, 0.0f};
}

/// A thin plume drifting up from behind the monument's right shoulder.
GameObject& Smoke(Runtime& rt, Transform& parent) {
    auto& smoke = rt.CreateObject("Smoke", &parent);
    smoke.transform.localPosition = LocalOfPixel({668.0f, 452.0f});
    auto* plume = smoke.AddComponent<ParticleSystem>();
    plume->loop = true;
    plume->duration = 4.0f;
    // At 2.5 puffs a second living up to 4 s, about 10 are alive at once, well under the cap of
    // 40.
    plume->emissionRate = 2.5f;
    plume->maxParticles = 40;
    plume->lifetime = {3.0f, 4.0f};
    plume->startSpeed = {0.25f, 0.45f};
    plume->direction = 95.0f;
    plume->spread = 25.0f;
    plume->gravity = -0.04f;
    plume->startSize = 0.35f;
    plume->endSize = 1.1f;
    plume->startColor = Color{1.0f, 1.0f, 1.0f, 0.75f};
    plume->endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    plume->startRotation = {0.0f, 360.0f};
    plume->rotationSpeed = {-20.0f, 20.0f};
    plume->sprites = {"Effects/smoke_puff"};
    plume->sortingLayerName = "Background";
    plume->sortingOrder = kSmokeOrder;
    return smoke;
}

GameObject* BuildRushmore(Runtime& rt) {
    auto& monument = rt.CreateObject(kRushmorePrefab);
    // RecycleChain finds the monument by this tag to grey its faces.
    monument.tag = kRushmoreTag;
    auto* picture = monument.AddComponent<SpriteRenderer>();
    picture->SetSprite("Monument/monument", kPixelsPerUnit);
    picture->sortingLayerName = "Background";
    picture->sortingOrder = kMonumentOrder;
    monument.AddComponent<RushmoreFace>();

    auto* faces = monument.AddComponent<RushmoreFaces>();
    for (int i = 0; i < RushmoreFaces::kFaces; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto& face = rt.CreateObject("Face" + std::to_string(i), &monument.transform);
        face.transform.localPosition = LocalOfPixel(kFaceCentres[index]);
        for (const char* expression : kExpressions) {
            // Gives paths such as "Monument/face_0_1_smile". The list must be filled before its
            // front is used for the starting picture below.
            faces->faceSprites[index].push_back("Monument/face_" + std::to_string(i) + "_" + expression);
        }
        auto* facePicture = face.AddComponent<SpriteRenderer>();
        facePicture->SetSprite(faces->faceSprites[index].front(), kPixelsPerUnit);
        facePicture->sortingLayerName = "Background";
        facePicture->sortingOrder = kFaceOrder;
        faces->presidents[index] = &face;
    }
    // RushmoreFaces::Awake takes the smoke's local position as its rest, from which the
    // long-screen shift is measured.
    faces->smoke = &Smoke(rt, monument.transform);
    return &monument;
}

} // namespace

void RegisterRushmorePrefab(Runtime& runtime) { runtime.RegisterTemplate(kRushmorePrefab, BuildRushmore); }
