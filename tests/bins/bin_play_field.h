#pragma once

#include "bins/bin_ring_layout.h"
#include "bins/bin_row_controller.h"
#include "core/play_field_controller.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "hud/pause_controller.h"
#include "tests/support/game_fixture.h"

#include <memory>
#include <string>
#include <vector>

class GameManagerSingleton;
class GarbageItem;
class HudController;
class TrashCan;

namespace bintest {

/// Stands in for the main screen's controller on "Background": it records what the bins and the
/// HUD ask of it and turns the live bins as the real one does.
class RecordingPlayField : public engine::Component,
                           public PlayFieldController,
                           public BinRowController,
                           public PauseController {
public:
    BinRing ring;
    std::vector<bool> gameOvers; ///< the argument of each TriggerGameOver
    std::vector<int> tutorialStages;
    std::vector<bool> pauseRequests; ///< the argument of each pauseGamePlay
    bool paused = false;

    void TriggerGameOver(bool isObjectiveMode) override { gameOvers.push_back(isObjectiveMode); }
    void ShowNormalBackground() override {}
    bool IsPaused() const override { return paused; }
    void switchCansButtonPressed(int switchDirection) override;
    void setTrashCansShadowForTutorial(int stage) override { tutorialStages.push_back(stage); }
    void pauseGamePlay(bool isObjectiveMode) override { pauseRequests.push_back(isObjectiveMode); }
};

/// The play field of one game, built headless: camera, HUD, game manager, the bin-row swipe and
/// a ring of bins, on a phone of the given size. Pieces are made and dropped as a thrower would
/// leave them, and then played with real taps.
class BinPlayField {
public:
    enum class Layout { ThreeColours, FourColours };

    struct Options {
        int width = 1080;
        int height = 1920;
        Layout layout = Layout::ThreeColours;
        int level = 1;
        bool tutorial = false;
        std::uint64_t seed = 7;
    };

    explicit BinPlayField(Options options);
    BinPlayField() : BinPlayField(Options{}) {}
    ~BinPlayField();

    testsupport::GameFixture& game() { return *game_; }
    engine::Runtime& rt() { return game_->runtime(); }
    GameManagerSingleton& manager();
    HudController& hud();
    RecordingPlayField& field() { return *field_; }
    TrashCan& bin(int number) { return *field_->ring.bins[static_cast<std::size_t>(number - 1)]; }

    void Seconds(float seconds) { game_->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Steps until no bin glides any more.
    void Settle();

    /// A landed piece of the colour in a column, at a height, in the game manager's lists as a
    /// thrown piece is; it waits there until a tap sends it down.
    GarbageItem& Piece(int colour, float column, float y);
    /// A stack of same-colour pieces in a side column, lowest first, linked as swiped pieces are.
    std::vector<GarbageItem*> Stack(int colour, float column, int count);
    /// A tap in the middle of the screen, which every landed piece hears.
    void TapField();
    /// Taps and waits until the pieces in play have reached their bins.
    void SendDown();

    /// Popups of the HUD whose text starts with the prefix.
    int Popups(const std::string& templateName, const std::string& prefix = "");
    int Coins();

private:
    std::unique_ptr<testsupport::GameFixture> game_;
    RecordingPlayField* field_ = nullptr;
};

} // namespace bintest
