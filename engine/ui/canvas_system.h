#pragma once

#include "engine/core/runtime_system.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Runtime;
class Transform;
class UIButton;
class UIImage;
class UIText;

/// Lays out, draws and routes touches for every canvas. Touches are read before anything else so
/// that a button can claim its finger before colliders below it see a tap.
class CanvasSystem : public RuntimeSystem {
public:
    explicit CanvasSystem(Runtime& runtime) : runtime_(runtime) {}
    int Order() const override { return 10; }

    /// Whether raycast-target images and texts claim the touches that begin on them. Off, only
    /// buttons take touches and every panel lets taps through to the world.
    bool graphicsBlockTouches = true;

    void Add(Canvas* canvas);
    void Add(RectTransform* rect);
    void Add(UIImage* image);
    void Add(UIText* text);
    void Add(UIButton* button);
    void Add(CanvasGroup* group);

    /// The topmost object that a touch beginning at this pixel would land on (a button, or a graphic
    /// that blocks touches), null when it would reach the world.
    GameObject* HitTest(Vector2 screenPixel);

    void OnInput(Input& input) override;
    void OnAnimationStep() override;
    void OnDraw(DrawList& list) override;
    void OnComponentRemoved(Component* component) override;

private:
    struct Node {
        Canvas* canvas = nullptr;
        RectTransform* rect = nullptr;
        UIImage* image = nullptr;
        UIText* text = nullptr;
        UIButton* button = nullptr;
        CanvasGroup* group = nullptr;
    };
    /// One element as the walk down a canvas meets it.
    struct Visit {
        GameObject* object;
        const Node* node;
        const Canvas* canvas;
        RectTransform::Placement placement;
        CanvasGroup::State state;
        Color tint;
    };
    using Visitor = std::function<void(const Visit&)>;
    struct Press {
        int fingerId;
        UIButton* button;
    };

    Node* FindNode(const GameObject& object);
    /// Every active element of every canvas, back to front: canvases by sorting order, then each
    /// hierarchy parent first. Writes layout results back into the transforms on the way.
    void Walk(const Visitor& visit);
    void WalkChildren(Transform& parent, const Visit& parentVisit, const Visitor& visit);
    bool TakesTouches(const Visit& v) const;
    /// The button that a touch landing on this object works: the nearest enabled one up to its canvas.
    UIButton* ButtonFor(GameObject& hit);
    void TrackPresses(Input& input, std::vector<UIButton*>& clicked);
    /// Not const: a label keeps its layout between frames.
    void DrawElement(const Visit& v, DrawList& list);

    Runtime& runtime_;
    std::unordered_map<const GameObject*, Node> nodes_;
    std::vector<Canvas*> canvases_;
    std::vector<CanvasGroup*> groups_;
    std::vector<Press> presses_;
};

} // namespace engine
