/*
 * Creates the dark backdrop and the picture surface of a full-screen video, and fits that surface
 * to the video's shape. The fit is worked out in canvas units and then converted to surface
 * pixels, so that the image and the player's own rectangle cover the same place.
 */
#include "services/video_surface_fit.h"

#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "platform/video/video_player.h"

namespace {
constexpr float kCanvasWidth = 1080.0f;
constexpr engine::Color kNight = engine::Color::FromHex(0x141A36);
} // namespace

engine::UIImage* BuildVideoBackdropAndSurface(engine::Runtime& runtime, engine::Transform& root, const char* surfaceName) {
    using namespace canvas_parts;
    auto& dark = FullScreen(runtime, root, "Backdrop");
    dark.AddComponent<engine::UIImage>()->color = kNight;
    auto& surfaceObject = Node(runtime, root, surfaceName, kCentre, {0.0f, 0.0f}, {kCanvasWidth, 1920.0f});
    auto* surface = surfaceObject.AddComponent<engine::UIImage>();
    surface->raycastTarget = false;
    surface->color = kNight;
    return surface;
}

void FitVideoSurface(engine::Runtime& runtime, engine::RectTransform& surface, platform::VideoPlayer* player,
                     float defaultAspect) {
    const int screenWidth = runtime.screenWidth();
    const int screenHeight = runtime.screenHeight();
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float aspect = player && player->aspect() > 0.0f ? player->aspect() : defaultAspect;
    // The canvas keeps its width and takes its height from the screen's shape: a 540 by 960 screen
    // gives 1920 units.
    const float canvasHeight = kCanvasWidth * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    float width = kCanvasWidth;
    float height = width / aspect;
    // An upright video of aspect 0.5625 wants 1920 units of height; on a 3:4 screen the canvas has
    // 1440, so the height becomes 1440 and the width 810.
    if (height > canvasHeight) {
        height = canvasHeight;
        width = height * aspect;
    }
    surface.sizeDelta = {width, height};
    // A video shown beneath the game's drawing is seen through the surface, under the captions.
    if (auto* image = surface.gameObject().GetComponent<engine::UIImage>()) {
        image->seeThrough = player && player->drawnBeneathCanvas();
    }
    if (!player) return;
    const engine::Rect area = runtime.playArea();
    // Surface pixels per canvas unit; the offsets below centre the picture in the play area.
    const float pixels = area.width / kCanvasWidth;
    player->SetScreenRect(area.x + (area.width - width * pixels) * 0.5f, area.y + (area.height - height * pixels) * 0.5f,
                          width * pixels, height * pixels, true);
}
