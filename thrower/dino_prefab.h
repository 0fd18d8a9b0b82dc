#pragma once

namespace engine {
class Runtime;
}

/// Template of the thrower, with its animations, faces and costume layers. Made under the name "Dino".
inline constexpr const char* kDinoPrefab = "Dino";
/// Height of the thrower on screens of normal shape (long screens put it at DinoController::kLongScreenY).
inline constexpr float kDinoNormalY = 2.6f;

void RegisterDinoPrefab(engine::Runtime& runtime);
