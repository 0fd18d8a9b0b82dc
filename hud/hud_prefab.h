#pragma once

namespace engine {
class Runtime;
}

/// Template names of the heads-up display and of its popups.
inline constexpr const char* kHudPrefab = "HUD";
inline constexpr const char* kComboBonusPrefab = "ComboBonusPopup";
inline constexpr const char* kCoinBonusPrefab = "CoinBonusPopup";

/// Registers the heads-up display (an object named "HUD" with its canvas) and the popup templates.
void RegisterHudPrefabs(engine::Runtime& runtime);
