#pragma once

namespace engine {
class RectTransform;
class Runtime;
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
