/*
 * Builds the elements of a canvas screen in layers. Place sets an object's rectangle, Node creates
 * a child object and places it, and the pictures, labels and buttons add their components to such
 * an object. Functions that take a parent create new children at each call, and what they return
 * lets the caller adjust the element further.
 */
#include "canvas/canvas_parts.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "services/localized_text.h"

namespace canvas_parts {

using namespace engine;

Canvas* MakeCanvas(GameObject& object, int sortingOrder) {
    auto* canvas = object.AddComponent<Canvas>();
    canvas->referenceResolution = {1080.0f, 1920.0f};
    // At 0 the scale follows the width alone: a screen 1440 pixels wide gives 1440 / 1080 = 1.33,
    // whatever its height.
    canvas->matchWidthOrHeight = 0.0f;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    // An object that already has a rectangle keeps it and only gets new values, so placing it
    // again is allowed.
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = object.AddComponent<RectTransform>();
    // Both anchors are the same point, so the element does not stretch with its parent and
    // sizeDelta is its full size.
    rect->SetAnchors(anchor, anchor);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

GameObject& Node(Runtime& rt, Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& object = rt.CreateObject(name, &parent);
    Place(object, anchor, position, size);
    return object;
}

GameObject& FullScreen(Runtime& rt, Transform& parent, const std::string& name) {
    auto& object = rt.CreateObject(name, &parent);
    object.AddComponent<RectTransform>()->Stretch();
    return object;
}

GameObject& DimmingOverlay(Runtime& rt, Transform& parent, float opacity) {
    auto& dim = FullScreen(rt, parent, "Overlay");
    auto* shade = dim.AddComponent<UIImage>();
    shade->SetSprite("Pause/overlay");
    // White leaves the sprite's own colours unchanged; only the alpha makes the veil weaker or
    // stronger.
    shade->color = Color{1.0f, 1.0f, 1.0f, opacity};
    return dim;
}

UIImage* Picture(GameObject& object, const std::string& path, bool blocks) {
    auto* image = object.AddComponent<UIImage>();
    image->SetSprite(path);
    image->preserveAspect = true;
    image->raycastTarget = blocks;
    return image;
}

GameObject& PictureNode(Runtime& rt, Transform& parent, const std::string& name, const std::string& path, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    GameObject& object = Node(rt, parent, name, anchor, position, size);
    Picture(object, path);
    return object;
}

UIText* Label(Runtime& rt, Transform& parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
              Color color, const std::string& text) {
    GameObject& object = Node(rt, parent, name, kCentre, position, size);
    auto* label = object.AddComponent<UIText>();
    label->font = kFont;
    label->fontSize = fontSize;
    label->color = color;
    label->text = text;
    return label;
}

UIText* LocalizedLabel(Runtime& rt, Transform& parent, const std::string& name, const std::string& key, Vector2 position,
                       Vector2 size, float fontSize, Color color) {
    UIText* label = Label(rt, parent, name, position, size, fontSize, color);
    // The label is created without text; the component fills it in from the key.
    label->gameObject().AddComponent<LocalizedText>()->key = key;
    return label;
}

UIText* ShadowedLabel(Runtime& rt, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                      float fontSize, Color color, const std::string& text, const std::string& key) {
    // The shadow's offset grows with the font: at size 50 it lies 4 units lower.
    const Vector2 drop{0.0f, -fontSize * 0.08f};
    // The shadow is created before the main label so that it lies behind it. A key that is not
    // empty takes precedence over the text, and both labels get the same one so that their words
    // match.
    UIText* shadow = key.empty() ? Label(rt, parent, name + "Shadow", position + drop, size, fontSize, kInk, text)
                                 : LocalizedLabel(rt, parent, name + "Shadow", key, position + drop, size, fontSize, kInk);
    shadow->color = kInk.WithAlpha(0.55f);
    // Only the front label is returned, so a text set through it later does not reach the shadow.
    return key.empty() ? Label(rt, parent, name, position, size, fontSize, color, text)
                       : LocalizedLabel(rt, parent, name, key, position, size, fontSize, color);
}

UIButton* Button(Runtime& rt, Transform& parent, const std::string& name, const std::string& path, Vector2 anchor,
                 Vector2 position, Vector2 size, std::function<void()> onClick) {
    GameObject& object = Node(rt, parent, name, anchor, position, size);
    // The picture must take touches here, unlike a plain one, or the button could not be pressed.
    Picture(object, path, true);
    auto* button = object.AddComponent<UIButton>();
    button->onClick = std::move(onClick);
    return button;
}

} // namespace canvas_parts
