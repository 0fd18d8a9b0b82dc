#pragma once

#include "engine/math/vector2.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Input;
class Runtime;
} // namespace engine
namespace platform {
class PreferenceStore;
}

class GarbageItem;

namespace app {

/// Plays the real game the way a good player does, from the menu on: each frame it looks at the
/// game's state in the process and answers with touches, as a finger on the glass would give them.
/// It presses play, swipes each landed piece to the bin of its colour, stacks the landed pieces of
/// the same colour above it on it and taps them down together (a combo), turns the bin ring the
/// shorter way when the colour is not in front (never under a piece bound for a bin), taps
/// power-ups it sees, closes the popups that cover the screen, and presses retry after a game over.
class BotPlayer {
public:
    enum class Mode { Basic = 1, Pro = 2, Master = 3, Apprentice = 4 };

    /// "basic", "pro", "master" or "apprentice"; null for anything else.
    static std::optional<Mode> ModeNamed(const std::string& name);

    /// What the bot stores before the game boots: the mode to play, opened, and the first-run
    /// screens (tutorial, splash) marked as seen when the data folder is fresh, so that every run
    /// starts at the menu.
    static void PrepareStore(platform::PreferenceStore& store, Mode mode);

    explicit BotPlayer(engine::Runtime& runtime) : rt_(runtime) {}

    /// Looks at the game and queues this frame's touches; call it before each frame.
    void BeforeFrame();
    /// Call after each frame: the log hears once that the menu which takes a touch has been drawn.
    void AfterFrame();

    int gamesStarted() const { return gamesStarted_; }

    /// From this score on (0: never) the bot sends the next piece to a bin of another colour: a
    /// game over on purpose, for runs that must go through many games.
    void LoseAtScore(long score) { loseAtScore_ = score; }

private:
    struct Touch {
        enum class Kind { Down, Move, Up } kind;
        engine::Vector2 at; ///< pixels of the surface, origin bottom-left
    };

    void Decide();
    bool TapButton(const std::string& name);
    bool TapButton(engine::GameObject* object);
    /// Taps the close button of the popup on top, if one is open.
    bool CloseOpenPopup();
    /// Where the bin of one colour stands: in front (at x), hidden (at x), or not to be told while
    /// the ring turns.
    struct BinPlace {
        enum class State { Front, Hidden, Gliding } state;
        float x;
        float y; ///< of a bin in front
    };

    /// One move with the pieces in play, lowest first: turn the ring, swipe one across, stack one on
    /// a piece of its colour, or tap.
    void PlayPieces(const std::vector<GarbageItem*>& pieces);
    /// Sends the lowest piece to the front bin of another colour.
    void LoseWith(const std::vector<GarbageItem*>& pieces);
    BinPlace BinFor(const std::string& tag) const;
    bool TapPowerUp();
    void QueueTap(engine::Vector2 at);
    void QueueSwipe(engine::Vector2 from, engine::Vector2 to);
    engine::Vector2 OnSurface(engine::Vector2 screen) const;

    static constexpr long kFramesPerMinute = 60 * 60;

    engine::Runtime& rt_;
    long frames_ = 0;
    std::deque<std::optional<Touch>> script_; ///< one entry per frame; empty entries wait
    int gamesStarted_ = 0;
    bool wasGameOver_ = false;
    bool menuSeen_ = false;
    bool menuAnnounced_ = false;
    long nextPowerUpTap_ = 0;
    long loseAtScore_ = 0;
};

} // namespace app
