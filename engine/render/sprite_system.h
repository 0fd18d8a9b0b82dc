#pragma once

#include "engine/core/runtime_system.h"

#include <vector>

namespace engine {

class Camera;
class Runtime;
class SpriteRenderer;

/// Puts the world's sprites into the frame's draw list through the main camera.
class SpriteSystem : public RuntimeSystem {
public:
    explicit SpriteSystem(Runtime& runtime) : runtime_(runtime) {}
    int Order() const override { return 50; }

    void AddRenderer(SpriteRenderer* renderer) { renderers_.push_back(renderer); }
    void AddCamera(Camera* camera) { cameras_.push_back(camera); }
    Camera* MainCamera() const;

    void OnDraw(DrawList& list) override;
    void OnComponentRemoved(Component* component) override;

private:
    Runtime& runtime_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<Camera*> cameras_;
};

} // namespace engine
