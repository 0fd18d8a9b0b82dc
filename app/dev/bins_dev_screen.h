#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// A development screen: the play field of a four-colour game with its bins, the HUD and the
/// scenery, where combos land on their own every few seconds and the bin row answers swipes.
/// Opened with --start-screen BinsDev.
inline constexpr const char* kBinsDevScreen = "BinsDev";
inline constexpr int kBinsDevScreenNumber = 91;

void RegisterBinsDevScreen(engine::Runtime& runtime);

} // namespace app
