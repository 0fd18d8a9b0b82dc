#pragma once

#include "engine/math/vector2.h"

#include <string>

namespace engine {

/// A picture as the scene uses it: its resource path and its size in world units.
struct Sprite {
    std::string path;          ///< resource path without extension, e.g. "Worlds/world1"
    std::string file;          ///< the content file it resolved to, e.g. "Worlds/world1.svg"
    Vector2 pixelSize;         ///< natural size of the picture
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f}; ///< 0..1 from the bottom-left

    bool valid() const { return !file.empty(); }
    Vector2 worldSize() const { return pixelSize / pixelsPerUnit; }
};

} // namespace engine
