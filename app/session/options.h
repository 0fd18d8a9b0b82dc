#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// The program's command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    /// Past the splash and the first-run video at once, as a returning player.
    bool noIntro = false;
    int width = 540;
    int height = 1170;
    long frames = -1; ///< exit after this many frames; -1 runs until the window closes
    /// Exit once this many seconds of the run's clock have passed; -1 for no limit. A window's
    /// frames come at the display's pace, so only this names a moment of a windowed run.
    double seconds = -1.0;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string contentDir;
    std::string language; ///< device language name such as "Spanish"; empty asks the device
    std::string replayFile;
    bool dumpState = false;
    std::string screenshotFile;
    long screenshotAt = -1;
    /// Folder that receives every frame as a numbered PNG; empty records nothing.
    std::string recordDir;
    std::string startScreen; ///< opened instead of the game's first screen; empty for the first one
    std::string timeService; ///< scheme and host of the time service; empty: the settings document's
    bool bot = false;              ///< the bot plays (app/bot)
    std::string botMode = "basic"; ///< basic, pro, master or apprentice
    /// The bot loses each game on purpose once it has this many points (0: it plays on), so that
    /// soak and kill runs go through game overs, retries and stored best scores.
    long botLoseAt = 0;
    /// Stores the tutorial as played before the first screen opens, so that Play starts a normal game.
    bool tutorialDone = false;
};

/// Fills options from argv; false with a one-line reason on any unknown or malformed option.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);
std::string UsageText();

} // namespace app
