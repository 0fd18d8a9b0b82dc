#pragma once

#include "engine/math/vector2.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {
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
/// It presses play, swipes each landed piece to the bin of its colour and taps it down (a tap takes
/// the same-colour stack above along, a combo), turns the bin ring when the colour is not in front,
/// taps power-ups it sees, and presses retry after a game over.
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

    int gamesStarted() const { return gamesStarted_; }

private:
    struct Touch {
        enum class Kind { Down, Move, Up } kind;
        engine::Vector2 at; ///< pixels of the surface, origin bottom-left
    };

    void Decide();
    bool TapButton(const std::string& name);
    void PlayPiece(GarbageItem& piece);
    /// The x of the front bin whose colour is `tag`, if one is in front and settled.
    std::optional<float> FrontBinFor(const std::string& tag) const;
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
};

} // namespace app
