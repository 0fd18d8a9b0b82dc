/*
 * Turns the command line into an Options value, driven by two tables: one maps an option that
 * takes a value to a setter that parses, range-checks and stores it, the other maps a plain flag
 * to the bool it switches on. A single pass over argv looks each argument up in these tables and
 * stops at the first one it can't accept. The small parsers at the top demand that the whole text
 * be used up, so trailing characters make a value bad.
 */
#include "app/session/options.h"

#include "platform/http/http_client.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace app {

namespace {
// Works for signed and unsigned targets alike; the type of out sets the range. Text too large for
// it fails instead of wrapping, and for an unsigned out such as the seed a minus sign is refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it can't use and still reports success, so "12px" is
    // caught only by ptr falling short of end. Empty text fails through ec.
    return ec == std::errc() && ptr == end;
}

// Not from_chars: the browser build's standard library has it for whole numbers only.
bool ParseSeconds(const std::string& text, double& out) {
    // strtod alone would also take leading spaces, signs, exponents, hex, "inf" and "nan"; this
    // filter leaves only digits and dots for it.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Catches what the filter lets through: "1.2.3" stops at the second dot, and "." converts
    // nothing, so end misses the end of the text. A very long row of digits fails the upper limit.
    return end == text.c_str() + text.size() && out >= 0.0 && out <= 1e7;
}

// "800x600" splits at index 3 into 800 and 600. Only the first x splits, so "800x600x2" leaves
// "600x2" for the height, which ParseNumber refuses.
bool ParseScreen(const std::string& text, int& w, int& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 8192 && h <= 8192;
}
} // namespace

// The defaults quoted here are plain text, not read from Options: a changed default width, height
// or bot mode must be changed here too.
std::string UsageText() {
    return "usage: binwhirl [options]\n"
           "  --help                 show this text\n"
           "  --version              print the version\n"
           "  --screen WxH           window or headless screen size in pixels (default 540x1170)\n"
           "  --headless             no window and no sound; fixed 1/60 s steps\n"
           "  --frames N             exit after N frames\n"
           "  --seconds S            exit after S seconds of the run's clock (a window's frames follow\n"
           "                         the display; headless, 60 frames make a second)\n"
           "  --seed N               seed of the random generator (replays need the same seed)\n"
           "  --data-dir DIR         folder of the stored preferences and logs\n"
           "  --content DIR          folder of the game content\n"
           "  --lang NAME            device language, e.g. Spanish\n"
           "  --replay FILE          play the touches recorded in FILE (JSON)\n"
           "  --dump-state           print the game state as JSON on stdout when the run ends\n"
           "  --screenshot FILE      save a PNG of the frame given by --screenshot-at\n"
           "  --screenshot-at FRAME  frame number of the screenshot (default: the last frame, also\n"
           "                         the last of --seconds)\n"
           "  --record DIR           save every frame as DIR/frame_00001.png ... (the video tool)\n"
           "  --start-screen NAME    open this screen instead of the first one (e.g. PlayDev)\n"
           "  --no-intro             start as a returning player past the splash (replays, bots)\n"
           "  --bot                  a bot plays, from the menu on, as a good player would\n"
           "  --bot-mode MODE        the bot's mode: basic (default), pro, master or apprentice\n"
           "  --bot-lose-at POINTS   the bot loses each game on purpose at POINTS (soak and kill runs)\n"
           "  --tutorial-done        store the guided first game as played (\"isTutoEnabled\" 1), so that\n"
           "                         Play starts a normal game at once\n"
           "  --time-service URL     scheme and host of the world-clock service of the daily reward\n"
           "                         (https://, or http:// on 127.0.0.1 only); a headless run asks it\n"
           "                         only when given\n";
}

// Setters write straight into options, so after a false return the options ahead of the bad one,
// and possibly the bad value itself, are already stored. When an option is repeated, the last one
// wins.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold references to options, which is fine because the table lives no longer than
    // this call. Each returns whether the value was acceptable; the loop below builds the error
    // text.
    const std::map<std::string, Setter> valued = {
        {"--screen", [&](const std::string& v) { return ParseScreen(v, options.width, options.height); }},
        {"--frames", [&](const std::string& v) { return ParseNumber(v, options.frames) && options.frames >= 0; }},
        {"--seconds", [&](const std::string& v) { return ParseSeconds(v, options.seconds); }},
        {"--seed",
         [&](const std::string& v) {
             // Recorded apart from the number, since 0 is both the default seed and one a user may
             // ask for.
             options.seedGiven = true;
             return ParseNumber(v, options.seed);
         }},
        {"--data-dir", [&](const std::string& v) { options.dataDir = v; return !v.empty(); }},
        {"--content", [&](const std::string& v) { options.contentDir = v; return !v.empty(); }},
        {"--lang", [&](const std::string& v) { options.language = v; return !v.empty(); }},
        {"--replay", [&](const std::string& v) { options.replayFile = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { options.screenshotFile = v; return !v.empty(); }},
        {"--record", [&](const std::string& v) { options.recordDir = v; return !v.empty(); }},
        {"--start-screen", [&](const std::string& v) { options.startScreen = v; return !v.empty(); }},
        {"--time-service",
         [&](const std::string& v) {
             options.timeService = v;
             return platform::HttpClient::IsAllowedUrl(v);
         }},
        {"--bot-mode",
         [&](const std::string& v) {
             options.botMode = v;
             return v == "basic" || v == "pro" || v == "master" || v == "apprentice";
         }},
        {"--bot-lose-at", [&](const std::string& v) { return ParseNumber(v, options.botLoseAt) && options.botLoseAt > 0; }},
        {"--screenshot-at",
         [&](const std::string& v) { return ParseNumber(v, options.screenshotAt) && options.screenshotAt >= 0; }},
    };
    const std::map<std::string, bool*> flags = {
        {"--help", &options.help},
        {"--version", &options.version},
        {"--headless", &options.headless},
        {"--dump-state", &options.dumpState},
        {"--no-intro", &options.noIntro},
        {"--bot", &options.bot},
        {"--tutorial-done", &options.tutorialDone},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=' only, so a value may hold more of them: "--data-dir=a=b" gives
        // "--data-dir" and "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // A flag written with a value, such as "--bot=1", isn't matched here; it falls through to
        // the valued table, isn't found there and ends as an unknown option.
        if (auto f = flags.find(arg); f != flags.end() && !inlineValue) {
            *f->second = true;
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            error = "unknown option " + std::string(argv[i]) + " (see --help)";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, leading dashes included, so "--frames -5"
            // reaches its setter and is refused there by the range check. The increment keeps the
            // loop from reading it again as an option.
            value = argv[++i];
        }
        if (!v->second(value)) {
            error = "bad value for " + arg + ": '" + value + "'";
            return false;
        }
    }
    // Checked after the loop so that the two options may come in either order. A frame of 0 or
    // more means the option was given, as its setter refuses negative numbers and the default is
    // -1.
    if (options.screenshotAt >= 0 && options.screenshotFile.empty()) {
        error = "--screenshot-at needs --screenshot FILE";
        return false;
    }
    return true;
}

} // namespace app
