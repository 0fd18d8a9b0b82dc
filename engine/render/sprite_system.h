#pragma once

#include "engine/core/runtime_system.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace engine {

class Camera;
class Runtime;
class SpriteRenderer;

/// Puts the world's sprites into the frame's draw list through the main camera. On a surface wider
/// than the game's screen, the backdrop (pictures on the first sorting layer that span the screen)
/// carries on to the surface's edges; the rest stays inside the screen.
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
    /// Whether a picture covers the game's screen from edge to edge, as a backdrop does.
    static bool SpansTheScreen(const SpriteDraw& draw, float screenWidth);
    /// The picture, and turned-over copies beside it out to the surface's edges (in screen pixels).
    static void AddBackdrop(DrawList& list, int layer, int order, SpriteDraw draw, float surfaceLeft, float surfaceRight);

    Runtime& runtime_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<Camera*> cameras_;
};

} // namespace engine
