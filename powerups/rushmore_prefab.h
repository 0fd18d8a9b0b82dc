#pragma once

namespace engine {
class Runtime;
}

/// Template of the first world's monument with its four faces and its smoke; made under the name
/// "RushmoreFaces", which the play field looks for.
inline constexpr const char* kRushmorePrefab = "RushmoreFaces";

void RegisterRushmorePrefab(engine::Runtime& runtime);
