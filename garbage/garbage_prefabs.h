#pragma once

namespace engine {
class Runtime;
}

/// Piece templates by colour index. Entry 0, the coin piece, is never thrown by colour.
inline constexpr const char* kGarbageTemplates[] = {"GarbageCoin", "GarbageType1", "GarbageType2", "GarbageType3",
                                                    "GarbageType4"};
inline constexpr const char* kGarbageBubblePrefab = "GarbageBubble";
inline constexpr const char* kAccelTrailPrefab = "AccelFX";
/// Sorting layer of the pieces and their bubbles.
inline constexpr const char* kGarbageLayer = "Garbage";

/// Registers the piece templates, the bubble and the trail of a piece sent down.
void RegisterGarbagePrefabs(engine::Runtime& runtime);
