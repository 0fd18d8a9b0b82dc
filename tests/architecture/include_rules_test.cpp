// The folder rules of the README, checked on the includes of every source file: the engine knows no
// game and no platform, SDL and Box2D stay inside the engine's and the platform's own sources, and
// the game's folders include one another downwards only, apart from the upward arrows the README
// names. The rules themselves are read from the README, so that what it says is what holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Brace-initialised by position in ReadIncludes and in the tests, so the order of the fields
// (file, line, target, angled) matters.
struct Include {
    std::string file;   ///< relative to the source tree, e.g. "hud/hud_controller.cpp"
    int line = 0;
    std::string target; ///< as written between the quotes or angle brackets
    bool angled = false;
};

using Arrow = std::pair<std::string, std::string>;

// A folder's index in layers is its rank, so the order of the names carries meaning and must not
// be sorted in place. An arrow is stored as (from, to).
struct FolderRules {
    /// The game's folders, bottom layer first.
    std::vector<std::string> layers;
    /// Includes from a folder into one of a higher layer that are known and accepted.
    std::set<Arrow> upward;
};

// A file that cannot be opened yields an empty string, not an error; callers notice it later as a
// missing "layers:" line or an empty folder list.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "hud/hud_controller.cpp" gives "hud". Without a slash, find returns npos and the whole string
// comes back, so "log.h" stays "log.h", which matches no folder name and passes the folder checks
// as a local header.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The size test has to come first: the subtraction is unsigned and would wrap around for a text
// shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// "layers: a b c" and one "upward: a -> b  why" line per accepted arrow; anything after the arrow
/// is the reason, for the reader.
FolderRules ParseFolderRules(const std::string& readme, std::string& problem) {
    // problem is written only when something is wrong and is not cleared here, so the caller
    // passes an empty string and tests it afterwards. Of several faults in the lines, the last one
    // read is the one kept.
    FolderRules rules;
    std::istringstream lines(readme);
    std::string line;
    const std::regex layersLine(R"(^\s*layers:\s*(.*)$)");
    // Names are lower-case letters and underscores, and the spaces around the arrow are optional.
    // The \b makes the second name end where the match ends: "core -> hud2" is not read as "hud",
    // but falls through to the unreadable arrow below.
    const std::regex upwardLine(R"(^\s*upward:\s*([a-z_]+)\s*->\s*([a-z_]+)\b.*$)");
    std::smatch match;
    while (std::getline(lines, line)) {
        // regex_match must cover the whole line, so a sentence that mentions "layers:" halfway
        // through is not taken for the rule.
        if (std::regex_match(line, match, layersLine)) {
            if (!rules.layers.empty()) problem = "two \"layers:\" lines";
            std::istringstream names(match[1].str());
            for (std::string name; names >> name;) rules.layers.push_back(name);
        } else if (std::regex_match(line, match, upwardLine)) {
            rules.upward.insert({match[1].str(), match[2].str()});
        } else if (line.find("upward:") != std::string::npos && line.find("->") != std::string::npos) {
            // A line holding both marks but not fitting the pattern is reported instead of
            // skipped; otherwise a mistyped arrow would surface later as a puzzling violation in
            // some source file.
            problem = "unreadable arrow: " + line;
        }
    }
    // An earlier problem is kept, since it says more than the missing layers do.
    if (rules.layers.empty() && problem.empty()) problem = "no \"layers:\" line";
    return rules;
}

/// <SDL.h>, <SDL_image.h>, <SDL2/SDL.h> ...
bool IsSdlHeader(const std::string& target) { return target.rfind("SDL", 0) == 0; }

// rfind with position 0 can match at the very start alone, which makes it a prefix test. Both
// spellings of the folder are listed because the comparison is case-sensitive.
bool IsBox2dHeader(const std::string& target) {
    return target.rfind("box2d/", 0) == 0 || target.rfind("Box2D/", 0) == 0;
}

/// Folders of the source tree that belong to no layer of the game.
const std::set<std::string>& NonGameFolders() {
    static const std::set<std::string> folders{"engine", "platform", "app", "tests", "bench", "tools"};
    return folders;
}

/// One line per broken rule, naming the file, the line and the include.
std::vector<std::string> Violations(const std::vector<Include>& includes, const FolderRules& rules) {
    // Rank by folder name, 0 for the bottom layer. With the layers core, services, hud, flow, core
    // is 0 and flow is 3.
    std::map<std::string, int> layerOf;
    for (std::size_t i = 0; i < rules.layers.size(); ++i) layerOf[rules.layers[i]] = static_cast<int>(i);
    std::vector<std::string> found;
    // Each include yields at most one report: the library checks leave with continue and the
    // folder checks form one else-if chain. The parameterised test relies on this when it expects
    // exactly one entry.
    for (const Include& include : includes) {
        const std::string from = TopFolder(include.file);
        const std::string where = include.file + ":" + std::to_string(include.line) + ": " +
                                  (include.angled ? "<" + include.target + ">" : "\"" + include.target + "\"");
        // count is used because layerOf[from] would insert an unknown folder with rank 0 and turn
        // it into a bottom layer.
        const bool fromGame = layerOf.count(from) > 0;

        // The library checks come before the exit for angled includes, so SDL and Box2D are caught
        // in quotes and in angle brackets alike.
        if (IsSdlHeader(include.target) && from != "platform") {
            found.push_back(where + ": SDL outside platform/");
            continue;
        }
        // Headers of the engine are refused as well: whoever included one would pull in Box2D with
        // it.
        if (IsBox2dHeader(include.target) && !(from == "engine" && EndsWith(include.file, ".cpp"))) {
            found.push_back(where + ": Box2D outside the engine's .cpp files");
            continue;
        }
        // What is left in angle brackets is taken for a system or library header, which the folder
        // rules do not cover.
        if (include.angled) continue;

        const std::string to = TopFolder(include.target);
        // A target whose top folder is neither a layer nor in NonGameFolders passes, which lets
        // through local headers written without a folder.
        if (from == "engine" && to != "engine" && (layerOf.count(to) || NonGameFolders().count(to))) {
            found.push_back(where + ": the engine includes " + to + "/");
        } else if (from == "platform" && to != "platform" && to != "engine" &&
                   (layerOf.count(to) || NonGameFolders().count(to))) {
            found.push_back(where + ": the platform includes " + to + "/");
        } else if (fromGame && (to == "app" || to == "tests" || to == "bench" || to == "tools")) {
            found.push_back(where + ": the game includes " + to + "/");
        } else if (fromGame && (include.target.rfind("platform/sdl/", 0) == 0 ||
                                include.target.rfind("platform/web/", 0) == 0)) {
            // Other headers under platform/ stay open to the game, e.g.
            // "platform/storage/preference_store.h".
            found.push_back(where + ": the game includes a platform backend, not its interface");
        } else if (fromGame && layerOf.count(to) && layerOf[to] > layerOf[from] && !rules.upward.count({from, to})) {
            // Both folders are known layers here, so the ranks can be compared. With core 0, hud 2
            // and flow 3, core to flow is reported unless named, while flow to core goes down and
            // passes. An arrow covers its exact pair: core -> hud does not excuse services -> hud.
            found.push_back(where + ": upward arrow " + from + " -> " + to + " that the README does not name");
        }
    }
    return found;
}

/// Named upward arrows no include uses any more: the README must not promise what is gone.
std::vector<Arrow> UnusedArrows(const std::vector<Include>& includes, const FolderRules& rules) {
    // Collects every pair of quoted includes, downward and same-folder ones too; the extra pairs
    // do no harm, as the set is merely searched for the named arrows. One include is enough to
    // keep an arrow in use.
    std::set<Arrow> used;
    for (const Include& include : includes) {
        if (!include.angled) used.insert({TopFolder(include.file), TopFolder(include.target)});
    }
    std::vector<Arrow> unused;
    for (const Arrow& arrow : rules.upward) {
        if (!used.count(arrow)) unused.push_back(arrow);
    }
    return unused;
}

std::vector<Include> ReadIncludes(const fs::path& root, const std::vector<std::string>& folders) {
    // Only blanks may stand before the #, so an include behind // is not counted. Lines are
    // matched as text without running the preprocessor, so includes in inactive #if branches count
    // too.
    const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const std::string& folder : folders) {
        // A missing folder is skipped silently, because the directory iterator would throw on it.
        // The caller therefore has to check that enough includes came back.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // generic_string writes forward slashes on every platform; TopFolder and the prefix
            // tests split on "/" and would fail on backslashes.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::istringstream lines(ReadText(entry.path()));
            std::string line;
            std::smatch match;
            for (int number = 1; std::getline(lines, line); ++number) {
                if (std::regex_search(line, match, includeLine)) {
                    // match points into line, so the pieces are copied out with str() before the
                    // next getline overwrites it.
                    includes.push_back({file, number, match[2].str(), match[1].str() == "<"});
                }
            }
        }
    }
    return includes;
}

/// The game's folders as the build gathers them (CMakeLists.txt's GAME_FOLDERS).
std::vector<std::string> BuiltGameFolders(const std::string& cmakeLists) {
    std::smatch match;
    std::vector<std::string> folders;
    // [^)]* also runs across line breaks, so a list spread over several lines is read up to its
    // closing parenthesis. Without a match the result is empty, which the tree test treats as an
    // error.
    if (std::regex_search(cmakeLists, match, std::regex(R"(set\(GAME_FOLDERS([^)]*)\))"))) {
        std::istringstream names(match[1].str());
        for (std::string name; names >> name;) folders.push_back(name);
    }
    return folders;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

// ---- The checker on includes made up for it: each breaks one rule, or none -----------------------

struct IncludeCase {
    const char* file;
    const char* target;
    bool angled;
    const char* breaks; ///< a fragment of the report, or null when the include is allowed
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// IncludeCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const IncludeCase& c, std::ostream* out) {
    *out << c.file << " includes " << (c.angled ? "<" : "\"") << c.target << (c.angled ? ">" : "\"");
}

class IncludeRuleCase : public testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRuleCase, IsJudgedByTheFolderRules) {
    // Fixed layers and a single arrow keep these cases independent of what the README says.
    FolderRules rules;
    rules.layers = {"core", "services", "hud", "flow"};
    rules.upward = {{"core", "hud"}};
    const IncludeCase& c = GetParam();
    const auto found = Violations({{c.file, 7, c.target, c.angled}}, rules);
    if (!c.breaks) {
        EXPECT_TRUE(found.empty()) << Joined(found);
        return;
    }
    // ASSERT, not EXPECT: the checks below read found[0], which does not exist when nothing was
    // reported.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find(c.breaks), std::string::npos) << found[0];
    EXPECT_NE(found[0].find(std::string(c.file) + ":7: "), std::string::npos) << found[0];
}

INSTANTIATE_TEST_SUITE_P(
    FolderRules, IncludeRuleCase,
    testing::Values(
        IncludeCase{"engine/core/runtime.cpp", "flow/screen_setup.h", false, "the engine includes flow/"},
        IncludeCase{"engine/ui/canvas.h", "platform/storage/preference_store.h", false, "the engine includes platform/"},
        IncludeCase{"engine/core/runtime.cpp", "app/session/game_session.h", false, "the engine includes app/"},
        IncludeCase{"engine/core/runtime.cpp", "engine/core/log.h", false, nullptr},
        IncludeCase{"engine/physics/physics_world.cpp", "box2d/box2d.h", true, nullptr},
        IncludeCase{"engine/physics/physics_world.h", "box2d/box2d.h", true, "Box2D outside the engine's .cpp"},
        IncludeCase{"engine/audio/mixer.cpp", "SDL.h", true, "SDL outside platform/"},
        IncludeCase{"platform/sdl/sdl_window.cpp", "SDL.h", true, nullptr},
        IncludeCase{"platform/sdl/sdl_picture_cache.cpp", "SDL_image.h", true, nullptr},
        IncludeCase{"platform/sdl/sdl_window.cpp", "hud/hud_controller.h", false, "the platform includes hud/"},
        IncludeCase{"hud/hud_controller.cpp", "SDL.h", true, "SDL outside platform/"},
        IncludeCase{"app/main.cpp", "SDL2/SDL.h", true, "SDL outside platform/"},
        IncludeCase{"app/session/game_session.cpp", "box2d/b2_body.h", true, "Box2D outside"},
        IncludeCase{"flow/main_screen.cpp", "core/const_vars.h", false, nullptr},
        IncludeCase{"flow/main_screen.cpp", "engine/core/runtime.h", false, nullptr},
        IncludeCase{"hud/hud_controller.cpp", "platform/storage/preference_store.h", false, nullptr},
        IncludeCase{"core/game_manager.cpp", "hud/hud_controller.h", false, nullptr},
        IncludeCase{"core/game_manager.cpp", "flow/screen_setup.h", false, "upward arrow core -> flow"},
        IncludeCase{"services/sound_manager.h", "hud/hud_controller.h", false, "upward arrow services -> hud"},
        IncludeCase{"hud/hud_prefab.cpp", "app/session/game_session.h", false, "the game includes app/"},
        IncludeCase{"flow/main_screen.cpp", "tests/support/game_fixture.h", false, "the game includes tests/"},
        IncludeCase{"hud/hud_prefab.cpp", "platform/sdl/sdl_window.h", false, "a platform backend"},
        IncludeCase{"core/game_manager.cpp", "platform/web/web_page.h", false, "a platform backend"},
        IncludeCase{"app/session/game_session.cpp", "flow/main_screen.h", false, nullptr}));

TEST(FolderRulesText, IsReadFromLayersAndArrowLines) {
    std::string problem;
    // The sample covers a surrounding code fence, a reason after the arrow and an arrow without
    // spaces.
    const FolderRules rules = ParseFolderRules("intro\n```text\nlayers: core hud flow\n"
                                               "upward: core -> hud      the manager shows the score\n"
                                               "upward: hud->flow\n```\n",
                                               problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(rules.layers, (std::vector<std::string>{"core", "hud", "flow"}));
    EXPECT_EQ(rules.upward, (std::set<Arrow>{{"core", "hud"}, {"hud", "flow"}}));

    ParseFolderRules("no rules written down", problem);
    EXPECT_EQ(problem, "no \"layers:\" line");
    // problem still holds the message of the previous call here; the unreadable arrow, which lacks
    // its second name, overwrites it.
    ParseFolderRules("layers: core\nupward: core -> \n", problem);
    EXPECT_NE(problem.find("unreadable arrow"), std::string::npos);
}

TEST(FolderRulesText, ArrowsNoIncludeUsesAreReported) {
    FolderRules rules;
    rules.layers = {"core", "hud", "flow"};
    rules.upward = {{"core", "hud"}, {"hud", "flow"}};
    const auto unused = UnusedArrows({{"core/a.cpp", 1, "hud/b.h", false}}, rules);
    EXPECT_EQ(unused, (std::vector<Arrow>{{"hud", "flow"}}));
}

// ---- The tree itself ----------------------------------------------------------------------------------

TEST(SourceTree, KeepsTheFolderRulesOfTheReadme) {
    // BINWHIRL_SOURCE_DIR has to be defined when this file is compiled and name the root that
    // holds README.md and CMakeLists.txt.
    const fs::path root = BINWHIRL_SOURCE_DIR;
    std::string problem;
    const FolderRules rules = ParseFolderRules(ReadText(root / "README.md"), problem);
    // Stops here, because every later check would judge by incomplete rules.
    ASSERT_EQ(problem, "") << "README.md";

    // Every folder the build compiles into the game stands in a layer, and every layer exists.
    std::vector<std::string> built = BuiltGameFolders(ReadText(root / "CMakeLists.txt"));
    ASSERT_FALSE(built.empty()) << "no GAME_FOLDERS in CMakeLists.txt";
    // Sorted copies make the comparison independent of order; rules.layers itself keeps its order,
    // which is the ranking.
    std::vector<std::string> layered = rules.layers;
    std::sort(built.begin(), built.end());
    std::sort(layered.begin(), layered.end());
    EXPECT_EQ(layered, built) << "the README's layers and CMakeLists.txt's GAME_FOLDERS name different folders";
    for (const Arrow& arrow : rules.upward) {
        const auto below = std::find(rules.layers.begin(), rules.layers.end(), arrow.first);
        const auto above = std::find(rules.layers.begin(), rules.layers.end(), arrow.second);
        // The end checks are needed as well as the comparison: an unknown upper folder gives
        // end(), which lies behind every layer and would pass as higher.
        EXPECT_TRUE(below != rules.layers.end() && above != rules.layers.end() && below < above)
            << "README names " << arrow.first << " -> " << arrow.second << " as upward, but it is not";
    }

    std::vector<std::string> folders = rules.layers;
    // The game's layers alone are not enough, since the engine and platform rules apply to files
    // in those folders. Sources under tests and tools are not scanned.
    folders.insert(folders.end(), {"engine", "platform", "app", "bench"});
    const std::vector<Include> includes = ReadIncludes(root, folders);
    // Guards against an empty success: with few or no includes read, the checks below would find
    // nothing to complain about.
    ASSERT_GT(includes.size(), 1000u) << "the source tree was not found at " << root;

    const auto found = Violations(includes, rules);
    EXPECT_TRUE(found.empty()) << found.size() << " include(s) break the folder rules of README.md:\n" << Joined(found);
    // ADD_FAILURE does not end the test, so one run lists every stale arrow.
    for (const Arrow& arrow : UnusedArrows(includes, rules)) {
        ADD_FAILURE() << "README.md names the upward arrow " << arrow.first << " -> " << arrow.second
                      << ", but no include takes it any more: remove it from the list";
    }
}

} // namespace
