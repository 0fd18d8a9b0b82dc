// One frame of the headless runtime with a busy screen: the cost the game pays before any drawing.
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/asset_reader.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using namespace engine;

class OnePicture final : public AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string&, std::string*) const override {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="96"></svg>)");
    }
};

/// Sways its object about, as falling pieces and bins move every frame, so that physics and the
/// draw list see real changes.
class Swayer final : public Component {
public:
    float phase = 0.0f;
    void Update() override {
        phase += time().deltaTime;
        Vector3 p = transform().position();
        p.x += std::sin(phase * 3.0f) * 0.01f;
        transform().SetPosition(p);
        transform().SetRotation(phase * 20.0f);
    }
};

void RuntimeFrameWith200Objects(benchmark::State& state) {
    OnePicture pictures;
    NullRenderBackend backend(1080, 1920);
    Runtime rt;
    rt.SetRenderBackend(&backend);
    rt.resources().SetReader(&pictures);

    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>()->orthographicSize = 10.0f;

    constexpr int kObjects = 200;
    for (int i = 0; i < kObjects; ++i) {
        auto& object = rt.CreateObject("Piece" + std::to_string(i));
        // A grid of overlapping neighbours, so that trigger pairs exist and change.
        object.transform.SetPosition({-9.0f + static_cast<float>(i % 20) * 0.9f, -9.0f + static_cast<float>(i / 20) * 1.8f, 0.0f});
        auto* sprite = object.AddComponent<SpriteRenderer>();
        sprite->SetSprite("Bench/piece", 100.0f);
        sprite->sortingOrder = i % 7;
        object.AddComponent<Rigidbody2D>()->bodyType = RigidbodyType::Kinematic;
        auto* collider = object.AddComponent<BoxCollider2D>();
        collider->isTrigger = true;
        collider->size = {0.64f, 0.96f};
        object.AddComponent<Swayer>()->phase = static_cast<float>(i) * 0.1f;
    }
    rt.Frame(1.0f / 60.0f); // wake and start everything outside the measurement

    for (auto _ : state) {
        rt.Frame(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = kObjects;
}

} // namespace

BENCHMARK(RuntimeFrameWith200Objects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
