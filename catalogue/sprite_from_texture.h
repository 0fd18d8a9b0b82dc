#pragma once

#include "engine/resources/sprite.h"

#include <string>

namespace engine {
class Runtime;
}

/// Turns a packaged picture into a drawable sprite covering the whole picture, pivot at its centre.
class SpriteFromTexture {
public:
    /// A path that names no picture gives an empty sprite (valid() false), which draws nothing.
    static engine::Sprite SpriteFromTexture2D(engine::Runtime& runtime, const std::string& path);
};
