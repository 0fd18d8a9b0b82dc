/*
 * Keeps one record of UI components per object and walks the canvases back to front to place their
 * elements. Drawing and hit testing both go through that walk, so they share the same placements,
 * group states and stacking order. On input, running presses are followed first, then new touches
 * are claimed, and click callbacks run last. Components enter through Add and leave through
 * OnComponentRemoved, which must clear the raw pointers held in the records, lists and presses.
 */
#include "engine/ui/canvas_system.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

/// An element's rectangle as the draw list wants it: unrotated, origin top-left, turned about the
/// pivot by rotation.
struct ScreenBox {
    Rect rect;
    // Fraction of the rectangle measured from its top-left corner; it lies outside 0..1 when the
    // local origin is outside the rectangle.
    Vector2 pivot;
    float rotation = 0.0f;
    // Screen pixels per local unit of height, which text needs to turn its font size into pixels.
    float verticalScale = 1.0f;
    bool flipY = false;
};

// Turns a y-up local rectangle into a y-down screen box. With scale 2, origin (100, 50), local
// rectangle (-10, -5, 20, 10) and screen height 200, left is 80 and bottom 40, so the box is (80,
// 140, 40, 20) with pivot (0.5, 0.5). Gives none when either side has no size.
std::optional<ScreenBox> ToScreen(const Affine2D& m, const Rect& local, float screenHeight) {
    // Split the map into rotation and scale; a shear (a rotated child of a squashed parent) has no
    // place in a sprite rectangle and is dropped.
    const float sx = std::hypot(m.a, m.b);
    if (sx < 1e-6f) return std::nullopt;
    // The determinant is the signed area of the mapped unit square; divided by the width it leaves
    // the height at right angles to the x axis, negative when the map mirrors.
    const float signedSy = m.Determinant() / sx;
    const float sy = std::fabs(signedSy);
    const float width = local.width * sx;
    const float height = local.height * sy;
    if (sy < 1e-6f || width <= 0.0f || height <= 0.0f) return std::nullopt;
    ScreenBox box;
    box.flipY = signedSy < 0.0f;
    box.verticalScale = sy;
    // The unrotated case yields an exact 0. A map mirrored in x has a negative a, so it comes out
    // as a half turn together with flipY.
    box.rotation = (m.b == 0.0f && m.a > 0.0f) ? 0.0f : std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    const Vector2 origin{m.tx, m.ty};
    const float left = origin.x + local.x * sx;
    // Mirroring swaps the edges: a local span of 0 to 10 then covers -10 to 0 around the origin,
    // so the local top becomes the screen bottom.
    const float bottom = box.flipY ? origin.y - (local.y + local.height) * sy : origin.y + local.y * sy;
    box.rect = {left, screenHeight - (bottom + height), width, height};
    box.pivot = {(origin.x - left) / width, 1.0f - (origin.y - bottom) / height};
    return box;
}

// Shrinks one side of the rectangle to the picture's proportions and shares the spare room by the
// pivot. A square picture in a 200 x 100 rectangle with pivot 0.5 becomes 100 wide and moves right
// by 50. Empty sizes return unchanged, which avoids dividing by zero.
Rect FitAspect(Rect r, Vector2 pictureSize, Vector2 pivot) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float pictureAspect = pictureSize.x / pictureSize.y;
    if (r.width / r.height > pictureAspect) {
        const float width = r.height * pictureAspect;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    } else {
        const float height = r.width / pictureAspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

// Finds a placement outside a walk. An object without a RectTransform takes its parent's, matching
// what WalkChildren hands down.
RectTransform::Placement PlacementOf(const GameObject& object) {
    if (const auto* r = object.GetComponent<RectTransform>()) return r->ComputePlacement();
    return RectTransform::ParentPlacement(object);
}

} // namespace

// The record is created on first use, and a later component of the same kind on the same object
// takes over the slot.
void CanvasSystem::Add(Canvas* canvas) {
    nodes_[&canvas->gameObject()].canvas = canvas;
    canvases_.push_back(canvas);
}
void CanvasSystem::Add(RectTransform* rect) { nodes_[&rect->gameObject()].rect = rect; }
void CanvasSystem::Add(UIImage* image) { nodes_[&image->gameObject()].image = image; }
void CanvasSystem::Add(UIText* text) { nodes_[&text->gameObject()].text = text; }
void CanvasSystem::Add(UIButton* button) { nodes_[&button->gameObject()].button = button; }
void CanvasSystem::Add(CanvasGroup* group) {
    nodes_[&group->gameObject()].group = group;
    groups_.push_back(group);
}

// Null for an object with no registered component. The pointer survives later insertions into the
// map, but not the erasing of its own record.
CanvasSystem::Node* CanvasSystem::FindNode(const GameObject& object) {
    auto it = nodes_.find(&object);
    return it == nodes_.end() ? nullptr : &it->second;
}

void CanvasSystem::Walk(const Visitor& visit) {
    // Sorting a copy leaves canvases_ in registration order, which the stable sort then uses to
    // settle equal sorting orders.
    std::vector<Canvas*> ordered = canvases_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : ordered) {
        GameObject& object = canvas->gameObject();
        if (!canvas->enabled || !object.activeInHierarchy()) continue;
        const RectTransform::Placement placement = RectTransform::CanvasPlacement(*canvas);
        // A canvas under a parent keeps its own transform; writing a screen scale there would be
        // multiplied by the parent's.
        if (!object.transform.parent()) {
            // Element transforms then read as screen pixels, the way effects flying to a HUD
            // counter expect them.
            const float s = placement.localToScreen.a;
            object.transform.localPosition = {0.0f, 0.0f, object.transform.localPosition.z};
            object.transform.localRotation = 0.0f;
            object.transform.localScale = {s, s};
        }
        // Groups on the canvas object and above it are gathered here once, so the walk below needs
        // to apply just the group on each child.
        const Visit root{&object, FindNode(object), canvas, placement, CanvasGroup::Combined(object), Color::White()};
        visit(root);
        WalkChildren(object.transform, root, visit);
    }
}

void CanvasSystem::WalkChildren(Transform& parent, const Visit& parentVisit, const Visitor& visit) {
    for (Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        // The object's own flag is enough: the root was checked through its whole hierarchy, and
        // an inactive child ends the descent here.
        if (!object.activeSelf()) continue;
        const Node* node = FindNode(object);
        // The skip holds for a disabled nested canvas too, and Walk passes over that one, so its
        // branch is neither drawn nor hit.
        if (node && node->canvas) continue; // a nested canvas lays out and draws on its own
        // Starting from the parent's values lets an object without UI components pass layout,
        // group state and tint through to its children.
        Visit v{&object, node, parentVisit.canvas, parentVisit.placement, parentVisit.state, parentVisit.tint};
        if (node && node->rect) {
            v.placement = node->rect->PlaceIn(parentVisit.placement);
            child->localPosition.x = v.placement.pivotInParent.x;
            child->localPosition.y = v.placement.pivotInParent.y;
        }
        if (node && node->group) v.state = node->group->Apply(v.state);
        if (UIButton* button = node ? node->button : nullptr; button && button->enabled) {
            // The scale is multiplied on the right, so it acts in local units before the element's
            // map and shrinks about the local origin. Children inherit the result, so a label
            // shrinks with its button.
            if (button->held_ && button->transition == UIButton::Transition::Scale) {
                v.placement.localToScreen =
                    v.placement.localToScreen * Affine2D::Scale({button->pressedScale, button->pressedScale});
            }
            // The tint travels down the branch, so the icon and label of an unavailable button dim
            // along with its background.
            if (!button->interactable || !v.state.interactable) v.tint = v.tint * button->disabledTint;
        }
        visit(v);
        WalkChildren(*child, v, visit);
    }
}

// A usable button takes touches even with graphicsBlockTouches off. An unusable one falls through
// to the graphic test, so its raycast-target image can still stop a tap from reaching the world.
// Alpha plays no part here.
bool CanvasSystem::TakesTouches(const Visit& v) const {
    if (!v.node || !v.state.blocksRaycasts) return false;
    const Node& n = *v.node;
    if (n.button && n.button->enabled && n.button->interactable && v.state.interactable) return true;
    if (!graphicsBlockTouches) return false;
    return (n.image && n.image->enabled && n.image->raycastTarget) ||
           (n.text && n.text->enabled && n.text->raycastTarget);
}

GameObject* CanvasSystem::HitTest(Vector2 screenPixel) {
    // The walk runs back to front, so the last element under the pixel is the one on top.
    GameObject* top = nullptr;
    Walk([&](const Visit& v) {
        if (TakesTouches(v) && RectTransform::Contains(v.placement, screenPixel)) top = v.object;
    });
    return top;
}

// Climbing from the hit object lets a touch on a label work the button around it. The result may
// be a button that is not interactable; the caller checks that.
UIButton* CanvasSystem::ButtonFor(GameObject& hit) {
    for (Transform* t = &hit.transform; t; t = t->parent()) {
        const Node* node = FindNode(t->gameObject());
        if (!node) continue;
        if (node->button && node->button->enabled) return node->button;
        if (node->canvas) break;
    }
    return nullptr;
}

// Follows the fingers already holding a button. A press ends when its finger lifts, is cancelled,
// begins again or is no longer listed; lifting over the active button is what makes a click.
void CanvasSystem::TrackPresses(Input& input, std::vector<UIButton*>& clicked) {
    for (auto it = presses_.begin(); it != presses_.end();) {
        UIButton* button = it->button;
        const auto& touches = input.touches();
        const auto touch = std::find_if(touches.begin(), touches.end(),
                                        [&](const Touch& t) { return t.fingerId == it->fingerId; });
        // A finger that begins again lost its up on the way: that is no click.
        bool keep = false;
        if (touch != touches.end() && touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Cancelled) {
            const bool over = button->gameObject().activeInHierarchy() &&
                              RectTransform::Contains(PlacementOf(button->gameObject()), touch->position);
            if (touch->phase == TouchPhase::Ended) {
                if (over) clicked.push_back(button);
            } else {
                keep = true;
                // Sliding off releases the pressed look but keeps the press, so sliding back on
                // and lifting still clicks.
                button->held_ = over;
            }
        }
        if (keep) {
            ++it;
        } else {
            button->held_ = false;
            it = presses_.erase(it);
        }
    }
}

void CanvasSystem::OnInput(Input& input) {
    std::vector<UIButton*> ended;
    // Runs before new touches are read, so a button let go in this frame can be pressed by another
    // finger in the same frame.
    TrackPresses(input, ended);
    for (const Touch& touch : input.touches()) {
        if (touch.phase != TouchPhase::Began || input.IsClaimed(touch.fingerId)) continue;
        GameObject* hit = HitTest(touch.position);
        if (!hit) continue;
        // Claimed before looking for a button, so a plain panel or an unusable button swallows the
        // touch too.
        input.ClaimTouch(touch.fingerId);
        UIButton* button = ButtonFor(*hit);
        if (!button || !button->IsInteractable()) continue;
        // One press per button keeps held_ tied to a single finger; with two, lifting the first
        // would release a button the second still holds.
        const bool alreadyHeld =
            std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.button == button; });
        if (alreadyHeld) continue;
        presses_.push_back({touch.fingerId, button});
        button->held_ = true;
    }
    // Callbacks run after the bookkeeping: they may build screens, which wakes new elements into
    // this system's lists, and an earlier click may close the panel of a later one.
    std::vector<ComponentHandle<UIButton>> clicked(ended.begin(), ended.end());
    for (const auto& handle : clicked) {
        UIButton* button = handle.get();
        // Tested again just before the call, since an earlier callback may have removed or
        // disabled this button.
        if (!button || !button->IsInteractable()) continue;
        // Calling a copy keeps the function alive if the callback replaces onClick or removes its
        // own button.
        const auto callback = button->onClick;
        if (callback) callback();
    }
}

// Neither enabled nor active state is checked, so a fade on a hidden panel still finishes and runs
// its callback.
void CanvasSystem::OnAnimationStep() {
    // A completion callback may wake new groups into the list; they start stepping next frame.
    const std::size_t count = groups_.size();
    for (std::size_t i = 0; i < count; ++i) groups_[i]->StepFade();
}

void CanvasSystem::OnDraw(DrawList& list) {
    Walk([&](const Visit& v) { DrawElement(v, list); });
}

// Draws of one canvas share a layer and a second key of 0, so stacking within it rests on the
// order of the Add calls: parents before children, and an object's image before its text.
void CanvasSystem::DrawElement(const Visit& v, DrawList& list) {
    if (!v.node || v.state.alpha <= 0.0f) return;
    const Node& n = *v.node;
    const int layer = v.canvas->drawLayer();
    const float screenHeight = static_cast<float>(runtime_.screenHeight());
    if (const UIImage* image = n.image; image && image->enabled) {
        Color color = image->color * v.tint;
        color.a *= v.state.alpha;
        // Comes before the tests of color.a, so a see-through image is added even when its own
        // colour has zero alpha.
        if (image->seeThrough && v.state.alpha > 0.0f) {
            const Rect box = RectTransform::BoundingBox(v.placement);
            if (box.width > 0.0f && box.height > 0.0f) {
                // Boxes are y-up and the draw list is y-down: on a screen 1920 high, a box at y
                // 100 with height 50 starts at 1770.
                list.Add(layer, 0, RectDraw{Rect{box.x, screenHeight - (box.y + box.height), box.width, box.height}, Color{0, 0, 0, 0}, true});
            }
        } else if (color.a > 0.0f && image->stream) {
            const Rect box = RectTransform::BoundingBox(v.placement);
            if (box.width > 0.0f && box.height > 0.0f) {
                // Untinted, at the image's alpha: the colour is what shows while no frame has come.
                list.Add(layer, 0, StreamDraw{image->stream, Rect{box.x, screenHeight - (box.y + box.height), box.width, box.height},
                                              Color{1.0f, 1.0f, 1.0f, color.a}});
            }
        } else if (color.a > 0.0f && image->sprite().valid()) {
            Rect local = v.placement.rect;
            if (image->preserveAspect) {
                // The pivot decides where a narrowed picture sits in its rectangle; without a
                // RectTransform it is centred.
                const Vector2 pivot = n.rect ? n.rect->pivot : Vector2{0.5f, 0.5f};
                local = FitAspect(local, image->sprite().pixelSize, pivot);
            }
            if (const auto box = ToScreen(v.placement.localToScreen, local, screenHeight)) {
                SpriteDraw draw;
                draw.image = image->sprite().file;
                draw.rect = box->rect;
                draw.rotation = box->rotation;
                draw.pivot = box->pivot;
                draw.tint = color;
                draw.flipY = box->flipY;
                list.Add(layer, 0, std::move(draw));
            }
        } else if (color.a > 0.0f && image->spritePath().empty()) {
            // Plain rectangles have no rotation in the draw list: they cover their bounding box.
            const Rect box = RectTransform::BoundingBox(v.placement);
            // Reached only with an empty sprite path. An image whose path is set but whose sprite
            // is not valid draws nothing instead of a solid block.
            if (box.width > 0.0f && box.height > 0.0f) {
                list.Add(layer, 0, RectDraw{Rect{box.x, screenHeight - (box.y + box.height), box.width, box.height}, color});
            }
        }
    }
    if (UIText* text = n.text; text && text->enabled && !text->text.empty()) {
        Color color = text->color * v.tint;
        color.a *= v.state.alpha;
        const auto box = ToScreen(v.placement.localToScreen, v.placement.rect, screenHeight);
        if (color.a > 0.0f && box) {
            TextDraw draw;
            draw.font = text->font;
            draw.color = color;
            draw.rect = box->rect;
            draw.horizontal = text->horizontal;
            draw.vertical = text->vertical;
            draw.rotation = box->rotation;
            if (TextMeasurer* measurer = runtime_.textMeasurer()) {
                // Laid out here rather than in the backend, so that every platform breaks and sizes
                // a label alike and the layout can be checked without drawing a pixel.
                const FittedText& fitted =
                    text->Fit(*measurer, {box->rect.width, box->rect.height}, box->verticalScale);
                draw.text = fitted.JoinedLines();
                draw.pixelSize = static_cast<float>(fitted.pixelSize);
                // The line breaks are already in the text, and wrapping it again could split a
                // fitted line.
                draw.wrap = false;
            } else {
                draw.text = text->text;
                // Without a measurer the size is just scaled, so 40 units at scale 1.5 become 60
                // pixels, and wrapping is left to whoever draws the text.
                draw.pixelSize = text->fontSize * box->verticalScale;
                draw.wrap = text->wrap;
            }
            list.Add(layer, 0, std::move(draw));
        }
    }
}

void CanvasSystem::OnComponentRemoved(Component* component) {
    if (auto it = nodes_.find(&component->gameObject()); it != nodes_.end()) {
        Node& n = it->second;
        // A slot is cleared only if it holds this very component, so one that has since taken over
        // the slot stays registered.
        auto forget = [component](auto*& slot) {
            if (slot && static_cast<Component*>(slot) == component) slot = nullptr;
        };
        forget(n.canvas);
        forget(n.rect);
        forget(n.image);
        forget(n.text);
        forget(n.button);
        forget(n.group);
        if (!n.canvas && !n.rect && !n.image && !n.text && !n.button && !n.group) nodes_.erase(it);
    }
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), component), canvases_.end());
    groups_.erase(std::remove(groups_.begin(), groups_.end(), component), groups_.end());
    // Dropping the press here is what lets TrackPresses use its button pointer without a null
    // check.
    presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                  [component](const Press& p) { return p.button == component; }),
                   presses_.end());
}

} // namespace engine
