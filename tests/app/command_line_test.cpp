// The program as players, bots and bug reports use it from outside: exit codes, printed state,
// screenshots and the one-line errors for bad input.
#include "tests/support/game_fixture.h"

#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What a finished command left behind. The code means something only when `exited` is true;
// otherwise it is -1.
struct Outcome {
    bool exited = false; ///< false when a signal ended it (a crash)
    int code = -1;
    std::string out;
    std::string err;
};

// Gives an empty string when the file cannot be opened, so a missing output shows up in the check
// that uses the text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // program that reads it is started.
    std::ofstream(file, std::ios::binary) << text;
}

/// Runs a command line through the shell with its output caught in files of the folder.
Outcome RunCommand(const std::string& commandLine, const fs::path& folder) {
    // Both names are the same for every run in a folder, so a second run overwrites the first
    // one's files; the Outcome keeps its own copy of the text.
    const fs::path out = folder / "stdout.txt";
    const fs::path err = folder / "stderr.txt";
    const std::string full = commandLine + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(full.c_str());
    Outcome o;
    // std::system gives a wait status, or -1 when it could not start a child, so the exit code has
    // to be taken out with the macros, and only after a normal end.
    o.exited = status != -1 && WIFEXITED(status);
    o.code = o.exited ? WEXITSTATUS(status) : -1;
    o.out = ReadAll(out);
    o.err = ReadAll(err);
    return o;
}

// Quoted for the shell, so that a path with spaces stays one word.
std::string Program() { return std::string("'") + BINWHIRL_BINARY + "'"; }

/// Lines of a text, without the ALSA library's own chatter, which it prints before SDL can answer.
std::vector<std::string> OwnLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // rfind from position 0 looks only at the start of the line, so a line that merely
        // mentions the library stays. Empty lines go too, which lets the tests count lines that
        // carry text.
        if (!line.empty() && line.rfind("ALSA lib", 0) != 0) lines.push_back(line);
    }
    return lines;
}

// gtest makes a new fixture object for each test, and with it a new folder. The game's data
// directory lies inside, so no test starts from what another one saved.
class CommandLineTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    // Begins with a space so that it can be appended straight after other arguments.
    std::string DataDir() const { return " --data-dir '" + (folder.path() / "data").string() + "'"; }
};

TEST_F(CommandLineTest, HeadlessRunPrintsOneJsonObjectOfTheGameState) {
    const Outcome o = RunCommand(Program() + " --headless --frames 600 --seed 7 --dump-state" + DataDir(), folder.path());
    ASSERT_TRUE(o.exited);
    EXPECT_EQ(o.code, 0) << o.err;
    const auto lines = OwnLines(o.out);
    ASSERT_EQ(lines.size(), 1u) << o.out;
    // The last argument turns exceptions off: malformed output gives a discarded value, and the
    // assertion below then fails and prints the line.
    const nlohmann::json state = nlohmann::json::parse(lines[0], nullptr, false);
    ASSERT_TRUE(state.is_object()) << lines[0];
    // The fallbacks -1 and "" differ from the expected values, so a missing key fails the
    // comparison instead of throwing.
    EXPECT_EQ(state.value("frame", -1), 600);
    EXPECT_EQ(state.value("screen", ""), "MenuScreen");
    EXPECT_TRUE(state.contains("objects") && state["objects"].is_array() && !state["objects"].empty());
    for (const char* key : {"score", "coins", "level", "gameOver", "isGameplay", "pieces", "bins"}) {
        EXPECT_TRUE(state.contains(key)) << key;
    }
}

TEST_F(CommandLineTest, SameSeedAndReplayGiveTheSameState) {
    WriteAll(folder.path() / "replay.json",
             R"({"events": [{"frame": 30, "type": "tap", "x": 270, "y": 1100},
                            {"frame": 90, "type": "swipe", "from": [100, 600], "to": [400, 600], "frames": 8}]})");
    const std::string line = Program() + " --headless --frames 240 --seed 3 --dump-state --replay '" +
                             (folder.path() / "replay.json").string() + "'";
    // Each run gets a data folder of its own. With a shared one the second run could start from
    // what the first had saved, and the comparison would no longer depend on the seed and the
    // replay alone.
    const Outcome first = RunCommand(line + " --data-dir '" + (folder.path() / "a").string() + "'", folder.path());
    const Outcome second = RunCommand(line + " --data-dir '" + (folder.path() / "b").string() + "'", folder.path());
    // Both runs must succeed before they are compared, because two failed runs could print the
    // same nothing and pass as equal.
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
}

// One bad command line and the text its error must contain. `arguments` is a plain function
// pointer, so the lambdas in the table capture nothing and get the folder as a parameter.
struct BadInput {
    const char* name;
    /// Builds the arguments, writing whatever files the case needs into the folder.
    std::string (*arguments)(const fs::path& folder);
    /// What the error line must mention.
    const char* mentions;
};

// gtest finds this overload by the argument's type and prints the case's name with it, where it
// would otherwise print the struct's bytes.
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

// Copies the whole content so that the language table is the one thing wrong with it, then
// replaces that table with JSON cut off in the middle of a string.
std::string CopyContentWithBrokenLanguageTable(const fs::path& folder) {
    const fs::path content = folder / "content";
    fs::copy(BINWHIRL_CONTENT_DIR, content, fs::copy_options::recursive);
    WriteAll(content / "localizedText_English.json", "{\"items\": [{\"key\": \"pla");
    return " --content '" + content.string() + "'";
}

// Each row becomes a test named after its first field, so the names must be unique and hold only
// characters gtest accepts in a test name. The arguments begin with a space because they are
// appended directly to the program.
const BadInput kBadInputs[] = {
    {"UnknownOption", [](const fs::path&) { return std::string(" --headless --fly-to-the-moon"); }, "--fly-to-the-moon"},
    {"MissingOptionValue", [](const fs::path&) { return std::string(" --headless --frames"); }, "--frames"},
    {"BadScreenSize", [](const fs::path&) { return std::string(" --headless --screen 0x-5"); }, "--screen"},
    {"SecondsThatAreNotANumber", [](const fs::path&) { return std::string(" --headless --seconds 2s"); }, "--seconds"},
    {"PlainHttpTimeServiceElsewhere",
     [](const fs::path&) { return std::string(" --headless --time-service http://clock.example.org"); }, "--time-service"},
    {"MalformedReplay",
     [](const fs::path& folder) {
         // Neither the array nor its objects are closed, so this one fails as JSON.
         WriteAll(folder / "replay.json", "{\"events\": [{\"frame\": 3, \"type\": \"tap\"");
         return " --headless --frames 5 --replay '" + (folder / "replay.json").string() + "'";
     },
     "replay.json"},
    {"ReplayEventWithoutPosition",
     [](const fs::path& folder) {
         // Well-formed JSON this time: the tap has no x and y, so the problem lies in the event
         // and not in the syntax.
         WriteAll(folder / "replay.json", R"({"events": [{"frame": 3, "type": "tap"}]})");
         return " --headless --frames 5 --replay '" + (folder / "replay.json").string() + "'";
     },
     "replay.json"},
    {"MissingReplayFile",
     [](const fs::path& folder) { return " --headless --frames 5 --replay '" + (folder / "nowhere.json").string() + "'"; },
     "nowhere.json"},
    {"UnreadableContentDocument",
     [](const fs::path& folder) { return " --headless --frames 5" + CopyContentWithBrokenLanguageTable(folder); },
     "localizedText_English.json"},
    // Sizes and counts a broken tool or a hostile file may give.
    {"ZeroScreen", [](const fs::path&) { return std::string(" --headless --screen 0x0"); }, "--screen"},
    {"NegativeScreen", [](const fs::path&) { return std::string(" --headless --screen -5x10"); }, "--screen"},
    {"HugeScreen", [](const fs::path&) { return std::string(" --headless --screen 99999x99999"); }, "--screen"},
    {"NegativeFrames", [](const fs::path&) { return std::string(" --headless --frames -1"); }, "--frames"},
    {"ReplayOfAFolder",
     [](const fs::path& folder) { return " --headless --frames 5 --replay '" + folder.string() + "'"; }, "is a folder"},
    {"ReplayOfAnEndlessFile", [](const fs::path&) { return std::string(" --headless --frames 5 --replay /dev/zero"); },
     "larger than"},
    {"ReplayFrameNearTheLargestInteger",
     [](const fs::path& folder) {
         // The frame is the largest signed 64-bit integer, so counting the swipe's later frames on
         // from it would overflow.
         WriteAll(folder / "replay.json",
                  R"({"events": [{"frame": 9223372036854775807, "type": "swipe", "from": [1, 1], "to": [2, 2]}]})");
         return " --headless --frames 5 --replay '" + (folder / "replay.json").string() + "'";
     },
     "\"frame\""},
    {"ReplayFingerBeyondAnInt",
     [](const fs::path& folder) {
         // The finger is 2^32 + 1, which would turn into finger 1 if it were cut down to 32 bits.
         WriteAll(folder / "replay.json",
                  R"({"events": [{"frame": 1, "type": "touch", "finger": 4294967297, "phase": "began", "x": 5, "y": 5}]})");
         return " --headless --frames 5 --replay '" + (folder / "replay.json").string() + "'";
     },
     "\"finger\""},
    {"ReplayOfAThousandLongSwipes",
     [](const fs::path& folder) {
         // A small file that asks for a lot: 1000 swipes of 100000 frames make 100 million swipe
         // frames, which is why the expected message speaks of the total.
         std::string events;
         for (int i = 0; i < 1000; ++i) {
             // Every event but the first is preceded by a comma, which keeps the array valid JSON.
             events += std::string(i ? "," : "") + R"({"frame": )" + std::to_string(i) +
                       R"(, "type": "swipe", "from": [1, 1], "to": [2, 2], "frames": 100000})";
         }
         WriteAll(folder / "replay.json", "{\"events\": [" + events + "]}");
         return " --headless --frames 5 --replay '" + (folder / "replay.json").string() + "'";
     },
     "touch events in all"},
    {"MissingContentFolder",
     [](const fs::path& folder) { return " --headless --frames 5 --content '" + (folder / "no-content").string() + "'"; },
     "no-content"},
    {"EmptyContentFolder",
     [](const fs::path& folder) {
         // The folder exists but holds nothing, which must be reported differently from a folder
         // that is missing.
         fs::create_directory(folder / "bare");
         return " --headless --frames 5 --content '" + (folder / "bare").string() + "'";
     },
     "content folder is empty"},
    {"ContentFolderThatIsAFile",
     [](const fs::path& folder) {
         // Two bytes are enough, as the expected message is about the path being a file and not
         // about what is in it.
         WriteAll(folder / "content.zip", "PK");
         return " --headless --frames 5 --content '" + (folder / "content.zip").string() + "'";
     },
     "content folder is not a folder"},
};

/// The run failed with one line on stderr that names the problem, and printed nothing else.
void ExpectOneLineNaming(const Outcome& o, const char* mentions) {
    // The ASSERT macros need a function that returns void, and a failed one leaves only this
    // helper, not the test that called it.
    ASSERT_TRUE(o.exited) << "ended by a signal: " << o.err;
    EXPECT_NE(o.code, 0);
    const auto lines = OwnLines(o.err);
    // Also guards the access to lines[0] below.
    ASSERT_EQ(lines.size(), 1u) << o.err;
    EXPECT_NE(lines[0].find(mentions), std::string::npos) << lines[0];
    EXPECT_TRUE(OwnLines(o.out).empty()) << o.out;
}

// CommandLineTest already derives from gtest's Test, so only the parameter interface is added to
// it; TestWithParam would bring in a second Test base.
class BadInputTest : public CommandLineTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, GivesOneLineNamingTheProblemAndFails) {
    const BadInput& c = GetParam();
    // The arguments are built inside the test, so the files a case needs are written into that
    // test's own folder just before its run.
    ExpectOneLineNaming(RunCommand(Program() + c.arguments(folder.path()) + DataDir(), folder.path()), c.mentions);
}

// The last argument names the tests after their cases; without it gtest would number them.
INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& param) { return std::string(param.param.name); });

// A headless run's clock moves 1/60 s a frame: --seconds 1.5 is frame 90, and the screenshot without
// --screenshot-at is of that last frame.
TEST_F(CommandLineTest, SecondsEndTheRunAtThatMomentOfItsClock) {
    const fs::path shot = folder.path() / "end.png";
    const Outcome o = RunCommand(Program() + " --headless --no-intro --seconds 1.5 --dump-state --screenshot '" +
                                     shot.string() + "'" + DataDir(),
                                 folder.path());
    ASSERT_TRUE(o.exited);
    ASSERT_EQ(o.code, 0) << o.err;
    // Parsing starts at the first brace, so text printed before the JSON is passed over. If there
    // is no brace at all, substr throws, which gtest reports as a failure.
    const auto state = nlohmann::json::parse(o.out.substr(o.out.find('{')));
    EXPECT_EQ(state["frame"], 90);
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(CommandLineTest, UnreadableContentFolderGivesOneLineNamingIt) {
    const fs::path content = folder.path() / "locked";
    // A complete copy, so that the permissions taken away next are the one reason for the run to
    // fail.
    fs::copy(BINWHIRL_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::permissions(content, fs::perms::none);
    // Execute permission lets another user pass through the temporary folder, so that the run as
    // nobody gets as far as the locked folder inside it.
    fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add); // only the folder itself is shut
    // Root reads whatever the permissions say; the game then runs as nobody, as a player would who
    // does not own the folder.
    std::string asPlayer;
    if (geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv is not installed";
        // The groups are cleared as well, so that no membership inherited from root opens the
        // folder.
        asPlayer = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const Outcome o = RunCommand(asPlayer + Program() + " --headless --frames 5 --content '" + content.string() + "'" +
                                     DataDir(),
                                 folder.path());
    // Given back before the result is checked, so that the copy can be deleted with the temporary
    // folder whatever the outcome.
    fs::permissions(content, fs::perms::owner_all);
    ExpectOneLineNaming(o, "content folder cannot be read");
}

// `command -v` succeeds only when the shell can find the program; the tests that need a window
// skip themselves otherwise.
bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

TEST_F(CommandLineTest, WindowScreenshotUnderXvfbShowsTheMainMenu) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (./dev test installs it)";
    const fs::path shot = folder.path() / "shot.png";
    // With -a, xvfb-run picks a free display number, so tests running side by side do not collide.
    // The virtual screen, 1024 by 1400, has room for the whole 360 by 780 window.
    const Outcome o = RunCommand("xvfb-run -a -s '-screen 0 1024x1400x24' " + Program() +
                              " --screen 360x780 --frames 40 --seed 5 --screenshot-at 30 --screenshot '" +
                              shot.string() + "'" + DataDir(),
                          folder.path());
    ASSERT_TRUE(o.exited);
    ASSERT_EQ(o.code, 0) << o.err;

    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 asks for red, green and blue whatever the PNG holds, so pixels lie three bytes
    // apart; `channels` still receives the file's own count.
    stbi_uc* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG";
    EXPECT_EQ(width, 360);
    EXPECT_EQ(height, 780);
    // The menu shows sky, world, monument and buttons: count clearly different colours on a coarse grid.
    std::vector<int> seen;
    for (int y = 0; y < height; y += 10) {
        for (int x = 0; x < width; x += 10) {
            // Pixels are stored row by row: in a picture 360 wide, (10, 20) starts at byte (20 *
            // 360 + 10) * 3 = 21630.
            const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
            // Keeps the top three bits of each channel, so that close shades count as one colour.
            // (200, 100, 40) gives 6, 3 and 1, and the key 6 * 64 + 3 * 8 + 1 = 409.
            const int key = (p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5);
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    }
    stbi_image_free(pixels);
    EXPECT_GE(seen.size(), 5u) << "the screenshot is nearly one flat colour";
}

TEST_F(CommandLineTest, ShareInAWindowSavesAPngOfTheGameOverScreenAmongThePicturesAndOpensIt) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (./dev test installs it)";
    // A home of the test's own, and an xdg-open that only writes down what it was asked to open.
    const fs::path home = folder.path() / "home";
    const fs::path bin = folder.path() / "bin";
    const fs::path opened = folder.path() / "opened.txt";
    fs::create_directories(home);
    fs::create_directories(bin);
    WriteAll(bin / "xdg-open", "#!/bin/sh\necho \"$1\" >> '" + opened.string() + "'\n");
    // Without the execute bit the script could not be run as a command.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Play, let the first piece fall to the floor, then share from the game-over panel twice (its
    // button sits at (220, 510) on this screen once the panel is in, from frame 1250 on).
    const fs::path replay = folder.path() / "share.json";
    // The two shares are 70 frames apart, and the run's 1500 frames leave another 100 after the
    // second one.
    WriteAll(replay, R"({"events": [{"frame": 20, "type": "tap", "x": 180, "y": 526},
        {"frame": 1330, "type": "tap", "x": 220, "y": 510}, {"frame": 1400, "type": "tap", "x": 220, "y": 510}]})");
    // The test's bin folder comes first on the PATH, so its xdg-open is found before an installed
    // one, while the rest of the PATH still supplies xvfb-run. HOME and the configuration folder
    // are moved too, so that the pictures land in the test's folder and not in the user's.
    const Outcome o = RunCommand("HOME='" + home.string() + "' XDG_CONFIG_HOME='" + (home / "config").string() + "' PATH='" +
                                     bin.string() + "':\"$PATH\" xvfb-run -a -s '-screen 0 1024x1400x24' " + Program() +
                                     " --screen 360x780 --frames 1500 --seed 5 --no-intro --tutorial-done --replay '" +
                                     replay.string() + "'" + DataDir(),
                                 folder.path());
    ASSERT_TRUE(o.exited);
    ASSERT_EQ(o.code, 0) << o.err;

    const fs::path first = home / "Pictures" / "Binwhirl 1.png";
    ASSERT_TRUE(fs::exists(first)) << o.err;
    EXPECT_TRUE(fs::exists(home / "Pictures" / "Binwhirl 2.png")) << "the second share is kept beside the first";
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(first.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG";
    EXPECT_EQ(width, 360);
    EXPECT_EQ(height, 780);
    // The red ribbon of "Game Over" across the middle of the upper half.
    int red = 0;
    int counted = 0;
    // Every second pixel of a band, 18 rows of 90, makes 1620 samples, of which more than 540 must
    // be red. The limits on height and width keep the reads inside a smaller picture, since a
    // failed EXPECT above does not end the test.
    for (int y = 210; y < 245 && y < height; y += 2) {
        for (int x = 90; x < 270 && x < width; x += 2) {
            const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
            ++counted;
            // Red must be strong and the other two channels weak, so white and other light colours
            // do not count.
            if (p[0] > 170 && p[1] < 110 && p[2] < 110) ++red;
        }
    }
    stbi_image_free(pixels);
    EXPECT_GT(red, counted / 3) << "the game-over title is not in the picture";
    const std::string asked = ReadAll(opened);
    // The opener is handed a file URL, in which the space of the file name has to be written as
    // %20. The search looks for the first share anywhere in the text, because the script adds a
    // line for each call.
    EXPECT_NE(asked.find("file://" + (home / "Pictures").string() + "/Binwhirl%201.png"), std::string::npos) << asked;
}

/// The named object of a state dump's "objects", or null.
const nlohmann::json* ObjectNamed(const nlohmann::json& state, const std::string& name) {
    // The result points into `state`, so it must not outlive the dump. A lookup on a const object
    // neither adds nor checks a key, so the dump must have "objects".
    for (const auto& object : state["objects"]) {
        if (object.value("name", "") == name) return &object;
    }
    return nullptr;
}

// The real window, FFmpeg decoding on its worker thread: a first run shows the splash for 3 s, then
// the introduction video; 11 s into the run the video is about 8 s in, where the first caption shows.
TEST_F(CommandLineTest, WindowUnderXvfbPlaysTheIntroductionVideoWithItsCaption) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (./dev test installs it)";
    const fs::path shot = folder.path() / "video.png";
    // No --screenshot-at is given, so the picture and the dump both show the end of the run, and
    // the caption's rectangle from the one can be looked up in the other.
    const Outcome o = RunCommand("xvfb-run -a -s '-screen 0 1024x1400x24' " + Program() +
                                     " --screen 360x640 --seconds 11 --seed 5 --dump-state --screenshot '" +
                                     shot.string() + "'" + DataDir(),
                                 folder.path());
    ASSERT_TRUE(o.exited);
    ASSERT_EQ(o.code, 0) << o.err;
    const auto state = nlohmann::json::parse(o.out.substr(o.out.find('{')));
    const nlohmann::json* caption = ObjectNamed(state, "GroupCaption");
    ASSERT_NE(caption, nullptr) << "the first caption is not showing at the end of the run";
    ASSERT_NE(ObjectNamed(state, "VideoSurface"), nullptr);

    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG";
    // The pixel lookups below do not check the picture's bounds, so a picture of another size must
    // end the test here.
    ASSERT_EQ(width, 360);
    ASSERT_EQ(height, 640);
    const auto at = [&](int x, int y) {
        return pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    };
    // The dump gives the rectangle as x, y, width and height, used here directly as pixels of the
    // screenshot.
    const auto& r = (*caption)["rect"];
    const int cx = r[0].get<int>(), cy = r[1].get<int>(), cw = r[2].get<int>(), ch = r[3].get<int>();
    // The right and bottom edges are left out, so exactly cw by ch pixels count as inside.
    const auto inCaption = [&](int x, int y) { return x >= cx && x < cx + cw && y >= cy && y < cy + ch; };
    // The caption's white bubble fills most of its rectangle.
    int white = 0;
    int sampled = 0;
    // Samples only the inner part: in a caption of 240 by 80, x runs from 30 up to 210 and y from
    // 20 up to 60, measured from its corner.
    for (int y = cy + ch / 4; y < cy + ch * 3 / 4; y += 2) {
        for (int x = cx + cw / 8; x < cx + cw * 7 / 8; x += 2) {
            const stbi_uc* p = at(x, y);
            ++sampled;
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++white;
        }
    }
    // More than half of the samples must be white; doubling the count avoids the rounding of an
    // integer division.
    EXPECT_GT(white * 2, sampled) << "the caption's bubble is not on the screenshot (" << white << " of " << sampled << ")";
    // Around it, a frame of the video (the game's sky, world and bins), not the dark surface that
    // shows while no frame has come: many clearly different colours, and few pixels of the dark.
    std::vector<int> colours;
    int dark = 0;
    int around = 0;
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 8) {
            // The caption is skipped because its white would add a colour and lower the share of
            // dark pixels even if no frame had come.
            if (inCaption(x, y)) continue;
            const stbi_uc* p = at(x, y);
            ++around;
            // These are the channels of the surface's own colour, 0x141A36. A difference of up to
            // 7 in each still counts as dark, so slight rounding does not hide the surface.
            if (std::abs(p[0] - 0x14) < 8 && std::abs(p[1] - 0x1A) < 8 && std::abs(p[2] - 0x36) < 8) ++dark;
            const int key = (p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5);
            if (std::find(colours.begin(), colours.end(), key) == colours.end()) colours.push_back(key);
        }
    }
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 8u) << "no video frame: the picture is nearly flat";
    // Less than a quarter of the samples outside the caption may be dark.
    EXPECT_LT(dark * 4, around) << "most of the screen is the dark surface of a video without a frame";
}

} // namespace
