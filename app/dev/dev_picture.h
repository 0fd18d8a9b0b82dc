#pragma once

#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace app {

/// A named object at `at` showing one picture on a sorting layer: the scenery of the dev screens.
engine::GameObject& DevPicture(engine::Runtime& rt, const char* name, const char* picture, engine::Vector3 at,
                               float pixelsPerUnit, const char* layer, int order = 0);

} // namespace app
