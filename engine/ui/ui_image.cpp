#include "engine/ui/ui_image.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UIImage::Awake() { runtime().System<CanvasSystem>().Add(this); }

void UIImage::SetSprite(const std::string& path) {
    spritePath_ = path;
    sprite_ = path.empty() ? Sprite{} : runtime().resources().LoadSprite(path);
}

void UIImage::SetNativeSize() {
    if (!sprite_.valid()) return;
    if (auto* r = gameObject().GetComponent<RectTransform>()) {
        // Stretching anchors would add the parent's size to ours; collapse them so the size is the picture's.
        r->anchorMax = r->anchorMin;
        r->sizeDelta = sprite_.pixelSize;
    }
}

} // namespace engine
