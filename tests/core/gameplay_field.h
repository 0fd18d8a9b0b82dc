#pragma once

#include "core/combo_achievement_checker.h"
#include "core/play_field_controller.h"
#include "core/power_up_effects.h"
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "tests/support/game_fixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DinoController;
class GameManagerSingleton;
class GarbageItem;

namespace gameplaytest {

/// Stands in for the main screen's controller and for the modules that are not part of the
/// gameplay core: it records every call the gameplay makes on them.
class RecordingServices : public engine::Component,
                          public PlayFieldController,
                          public PowerUpEffects,
                          public ComboAchievementChecker {
public:
    int gameOvers = 0;
    int normalBackgrounds = 0;
    int powerUpsCreated = 0;
    std::vector<bool> slowMotionEnds; ///< the argument of each restartSlowmoProperties
    int comboAchievementChecks = 0;

    void TriggerGameOver(bool /*isObjectiveMode*/) override { ++gameOvers; }
    void ShowNormalBackground() override { ++normalBackgrounds; }
    void CreatePowerUp() override { ++powerUpsCreated; }
    void restartSlowmoProperties(bool gradualSpeedUp) override { slowMotionEnds.push_back(gradualSpeedUp); }
    void checkComboBasedAchievements() override { ++comboAchievementChecks; }
};

/// The play field of the gameplay core, headless: camera, game manager, thrower, floor and the
/// tutorial's trigger line, on a phone of the given size. The tutorial is done unless asked for.
class GameplayField {
public:
    /// Height of the floor trigger and of the tutorial line in this field.
    static constexpr float kFloorY = -5.3f;
    static constexpr float kLineY = 0.4f;

    struct Options {
        int width = 1080;
        int height = 1920;
        std::uint64_t seed = 11;
        bool tutorialPending = false;
        /// Runs on the fresh preferences before the game boots.
        std::function<void(platform::PreferenceStore&)> beforeBoot = {};
    };

    explicit GameplayField(Options options);
    GameplayField() : GameplayField(Options{}) {}
    ~GameplayField();

    testsupport::GameFixture& game() { return *game_; }
    engine::Runtime& rt() { return game_->runtime(); }
    GameManagerSingleton& manager();
    DinoController& dino();
    RecordingServices& services() { return *services_; }

    void Frames(int frames) { game_->Step(frames); }
    void Seconds(float seconds) { game_->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// A game of the mode as the play buttons start it, with the thrower throwing at once.
    void StartGame(int level);
    /// The manager's loop runs (ramp, timers) but nothing is thrown.
    void RunWithoutThrowing(int level);

    /// A landed piece of the colour, standing in a column at a height and appended to the lists as a
    /// thrown piece is. With the falling speed at 0 it waits there.
    GarbageItem& Piece(int colour, float column, float y);
    /// A colour-tagged trigger, as a bin carries, centred at the point.
    engine::GameObject& BinStandIn(int colour, engine::Vector3 at);

    /// Screen pixels (origin bottom-left) of a point in the middle of the field, clear of the bin row.
    engine::Vector2 FieldPoint() const;
    /// A finger down and up again horizontally `dx` pixels away, one frame apart.
    void Release(engine::Vector2 from, float dx);
    /// Waits until no piece is sliding sideways.
    void SettleMoves();

private:
    std::unique_ptr<testsupport::GameFixture> game_;
    RecordingServices* services_ = nullptr;
};

} // namespace gameplaytest
