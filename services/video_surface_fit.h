#pragma once

namespace engine {
class RectTransform;
class Runtime;
class Transform;
class UIImage;
} // namespace engine

namespace platform {
class VideoPlayer;
}

/// Lays a full-screen video out on a canvas 1080 units across: as wide as the canvas, or as high as
/// it where the screen is wider than the video; the player's own surface (a browser lays its video
/// element over the game) gets the same place in surface pixels. Without a player, or before it knows
/// its picture's shape, the video is taken to be `defaultAspect` (width over height). A player that
/// shows its video beneath the canvas gets the surface's image left see-through.
void FitVideoSurface(engine::Runtime& runtime, engine::RectTransform& surface, platform::VideoPlayer* player,
                     float defaultAspect);

/// The dark backdrop that blocks touches under a full-screen video, and the surface the video is
/// drawn into (named `surfaceName`), dark too until the first frame or where the platform draws the
/// video itself.
engine::UIImage* BuildVideoBackdropAndSurface(engine::Runtime& runtime, engine::Transform& root, const char* surfaceName);
