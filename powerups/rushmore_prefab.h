#pragma once

namespace engine {
class Runtime;
}

/// Template of the first world's monument with its four faces and its smoke; made under the name
/// "RushmoreFaces", which the play field looks for.
inline constexpr const char* kRushmorePrefab = "RushmoreFaces";
/// The monument's tag, by which the recycle chain finds it.
inline constexpr const char* kRushmoreTag = "Rushmore";

void RegisterRushmorePrefab(engine::Runtime& runtime);
