#pragma once

#include "engine/math/vector2.h"
#include "tests/flow/main_screen_game.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class GarbageItem;
class PowerUp;

namespace poweruptest {

/// A whole game on the main screen with power-ups owned, and what the power-up tests do in it:
/// drop a pickup of a chosen kind and tap it, lay pieces where a test wants them, send the lowest
/// one down.
class PowerUpGame {
public:
    struct Options {
        /// Store numbers (1 bomb to 5 slow motion) whose "powerupkey" flag is set before the game boots.
        std::vector<int> owned;
        int width = 1080;
        int height = 1920;
        std::uint64_t seed = 5;
        std::function<void(platform::PreferenceStore&)> beforeBoot = {};
    };

    explicit PowerUpGame(Options options);
    PowerUpGame() : PowerUpGame(Options{}) {}

    flowtest::MainScreenGame& main() { return main_; }
    testsupport::GameFixture& game() { return main_.game(); }
    engine::Runtime& rt() { return main_.rt(); }
    GameManagerSingleton& manager() { return main_.manager(); }

    void Seconds(float seconds) { game().Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// Presses play and waits for the thrower's first piece; false if it never lands.
    bool Play() { return main_.PressPlayAndWaitForPiece(); }
    /// The thrower stops throwing and the pieces in play are taken away: the field is the test's.
    void ClearField();
    /// A landed piece of the colour standing in a column at a height, in the game manager's lists
    /// as a thrown piece is. While the falling speed is 0 it waits there.
    GarbageItem& Lay(int colour, float column, float y);
    /// A tap in the middle of the field, which sends the lowest piece down from a side column.
    void TapField();

    /// A pickup of this kind dropped by the game manager, after its first frame; null if none fell.
    PowerUp* DropPickup(int kind);
    /// The live pickup, or null.
    PowerUp* Pickup();
    /// A finger down and up on the pickup, where it is drawn.
    void TapPickup(PowerUp& pickup);
    /// Drops a pickup of the kind and taps it at once.
    void UsePowerUp(int kind);

    /// Screen pixels (origin bottom-left) of a world point.
    engine::Vector2 ScreenPoint(engine::Vector3 world);

private:
    flowtest::MainScreenGame main_;
};

} // namespace poweruptest
