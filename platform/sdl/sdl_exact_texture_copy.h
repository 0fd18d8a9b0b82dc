#pragma once

#include <functional>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// Draws `source` over the whole of `target`, a texture target, or at `placed` on it, with its
/// pixels as they are (alpha included, no tint, no blending), then runs `onTarget` while `target`
/// is still drawn on. The renderer's target and clip and the source's blend mode and tint are as
/// they were afterwards. False when the copy or `onTarget` fails.
bool CopyTextureExactly(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target,
                        const std::function<bool()>& onTarget = {}, const SDL_Rect* placed = nullptr);

} // namespace platform
