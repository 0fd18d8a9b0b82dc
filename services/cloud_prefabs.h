#pragma once

namespace engine {
class Runtime;
}

/// Template names of the two kinds of drifting cloud.
inline constexpr const char* kCloud1Prefab = "Cloud1";
inline constexpr const char* kCloud2Prefab = "Cloud2";

void RegisterCloudPrefabs(engine::Runtime& runtime);
