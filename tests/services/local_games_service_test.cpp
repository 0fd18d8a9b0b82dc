/*
 * Checks the device's own leaderboard in three layers: the ranking and name rules in memory, the
 * board files on disk, and the running game with its sign-in and board screens. A score enters a
 * LeaderboardBoard, which ranks it, and LeaderboardFiles writes the board to the data folder and
 * reads it back. The player's name lives in the preferences, and having one is what counts as
 * being signed in. The crash test forks a child and kills it in the middle of its work, so it
 * depends on POSIX processes, pipes and signals.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "services/leaderboard_board.h"
#include "services/leaderboard_files.h"
#include "services/leaderboard_screen.h"
#include "services/local_games_service.h"
#include "services/player_name.h"
#include "services/sign_in_screen.h"
#include "tests/flow/main_screen_game.h"
#include "tests/platform/preference_test_support.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using platform::testing::FilesStartingWith;
using platform::testing::LogCapture;
using platform::testing::TempFolder;

// ---- The board ---------------------------------------------------------------------------------

TEST(LeaderboardBoard, KeepsTheTwentyBestInOrderWithTiesByDate) {
    LeaderboardBoard board;
    // 30 scores in a shuffled order: 10 of them tie at 500 with dates out of order.
    std::vector<LeaderboardBoard::Entry> added;
    // The scores run from 100 to 803 in steps of 37. Nine lie above 500, so the twenty kept are
    // those nine, the ten ties, and 470 in last place.
    for (int i = 0; i < 20; ++i) added.push_back({"p" + std::to_string(i), 100 + 37 * i, 1000 + i});
    // Later names get earlier dates, so tie9 must come first among the ties; an order by insertion
    // or by name would show up as wrong.
    for (int i = 0; i < 10; ++i) added.push_back({"tie" + std::to_string(i), 500, 5000 - 10 * i});
    // The fixed seed gives the same shuffle on each run, so a failure can be repeated.
    std::shuffle(added.begin(), added.end(), std::mt19937(3));
    for (const auto& e : added) board.Add(e);

    // The reference ranking is worked out separately from the board. No two entries share both
    // score and date, so there is just one right order.
    std::vector<LeaderboardBoard::Entry> expected = added;
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.score != b.score ? a.score > b.score : a.unixSeconds < b.unixSeconds;
    });
    expected.resize(LeaderboardBoard::kKept);
    ASSERT_EQ(board.entries().size(), LeaderboardBoard::kKept);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(board.entries()[i].name, expected[i].name) << "place " << i + 1;
        EXPECT_EQ(board.entries()[i].score, expected[i].score) << "place " << i + 1;
    }
    // Below the 20th place nothing is kept; the same score at the same moment ranks after the first.
    EXPECT_FALSE(board.Add({"low", 1, 0}));
    const auto first = board.entries().front();
    // A full tie on score and date goes to the entry that was there first, so a newcomer cannot
    // push an equal score down.
    ASSERT_TRUE(board.Add({"again", first.score, first.unixSeconds}));
    EXPECT_EQ(board.entries()[0].name, first.name);
    EXPECT_EQ(board.entries()[1].name, "again");
}

TEST(LeaderboardBoard, SerialisedBoardsComeBackAndBrokenOnesAreRefused) {
    LeaderboardBoard board;
    board.Add({"Ana", 830, 1798761600});
    board.Add({"Bo \xC3\xA9", 12, 1798761700});
    // The problem pointer is optional: a caller that does not need the reason may pass null.
    const auto back = LeaderboardBoard::Parse(board.Serialise(), nullptr);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->entries().size(), 2u);
    EXPECT_EQ(back->entries()[1].name, "Bo \xC3\xA9");
    EXPECT_EQ(back->entries()[0].unixSeconds, 1798761600);

    // Most of these are valid JSON, so the refusal has to come from checks on the content. The
    // escaped control character, for instance, parses well and fails only as a name, and the last
    // board fails because score 1 stands before score 2.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"not JSON", "{\"scores\": [ {"},
        {"no list", "{\"rows\": []}"},
        {"a negative score", R"({"scores":[{"name":"a","score":-1,"date":0}]})"},
        {"a score as text", R"({"scores":[{"name":"a","score":"9","date":0}]})"},
        {"a name with a control character", "{\"scores\":[{\"name\":\"a\\u0007b\",\"score\":1,\"date\":0}]}"},
        {"a name too long", R"({"scores":[{"name":"abcdefghijklmnopqrstuvwxyz","score":1,"date":0}]})"},
        {"out of order", R"({"scores":[{"name":"a","score":1,"date":0},{"name":"b","score":2,"date":0}]})"},
    };
    for (const auto& [label, text] : broken) {
        std::string problem;
        EXPECT_FALSE(LeaderboardBoard::Parse(text, &problem)) << label;
        // A refusal must also give a reason, since the caller has nothing else to report.
        EXPECT_FALSE(problem.empty()) << label;
    }
}

TEST(PlayerName, NamesAreCutToWholeVisibleCharactersWithinTheLimit) {
    // Some literals are split because a hex escape takes in all hex digits that follow: "\xAF"
    // joined to "dots" would swallow the d. In the long case two three-byte characters and
    // fourteen letters fill the limit of 16, so the last three letters are cut; the limit counts
    // characters, not bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  Robin  ", "Robin"},
        {"Ro\nbin\t\x7F", "Robin"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"bad\xC3", "bad"},                              // a character cut in half
        {"\xC0\xAF" "dots", "dots"},                     // an overlong slash
        {"\xE6\x97\xA5\xE6\x9C\xAC" "abcdefghijklmnopq", "\xE6\x97\xA5\xE6\x9C\xAC" "abcdefghijklmn"},  // 16 characters
        {"   ", ""},
    };
    for (const auto& [raw, cleaned] : cases) EXPECT_EQ(PlayerName::Cleaned(raw), cleaned) << raw;
    // The last character here is two bytes long. Removing a single byte would leave half a
    // character behind.
    EXPECT_EQ(PlayerName::WithoutLast("caf\xC3\xA9"), "caf");
}

// ---- Files ---------------------------------------------------------------------------------------

TEST(LeaderboardFiles, ACorruptBoardIsSetAsideReportedAndTheGameGoesOnWithAnEmptyOne) {
    TempFolder temp;
    const fs::path file = temp.Path() / "leaderboard_master.json";
    // The temporary stream closes at the end of this statement, so the truncated text is on disk
    // before Load reads it.
    std::ofstream(file, std::ios::binary) << "{\"scores\": [{\"name\": \"x\", \"sc";
    // The capture has to exist before Load runs, or the warning would go elsewhere and the list
    // would stay empty.
    LogCapture log;
    LeaderboardFiles files(temp.Path());
    EXPECT_TRUE(files.Load("leaderboard_master.json").entries().empty());
    EXPECT_FALSE(fs::exists(file));
    // The broken file is renamed, not deleted, so its content can still be looked at, and the
    // warning must name the new file.
    const auto aside = FilesStartingWith(temp.Path(), "leaderboard_master.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.warnings[0], HasSubstr("corrupt"));
    EXPECT_THAT(log.warnings[0], HasSubstr(aside[0]));

    LeaderboardBoard board;
    board.Add({"Ana", 40, 0});
    EXPECT_EQ(files.Save("leaderboard_master.json", board), "");
    EXPECT_EQ(files.Load("leaderboard_master.json").entries().size(), 1u);
    // Still the one warning from before: once the broken file is out of the way, saving and
    // loading under the same name raise no more.
    EXPECT_EQ(log.warnings.size(), 1u);
}

/// Child: forever adds a score and writes the board, reporting the number of scores of each write
/// that has returned. Never returns.
[[noreturn]] void WriteBoardsForever(const fs::path& folder, int reportFd) {
    // Swaps the log sink for one that discards, so the child's messages do not mix with the test's
    // output.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    LeaderboardFiles files(folder);
    // Starts from what earlier, killed children left behind, so the number of entries only grows
    // until the board is full.
    LeaderboardBoard board = files.Load("leaderboard_pro.json");
    for (std::int64_t n = 0;; ++n) {
        // Names as long as a name gets, so that a write takes several system calls.
        board.Add({std::string(PlayerName::kMostCharacters, static_cast<char>('a' + n % 26)), 1000000 - n, n});
        // Save returns an empty string on success. Leaving through _exit skips the exit handlers
        // and stream buffers that the fork copied from the test process.
        if (!files.Save("leaderboard_pro.json", board).empty()) ::_exit(4);
        const int count = static_cast<int>(board.entries().size());
        // The count is sent only after Save has returned, so each number in the pipe stands for a
        // finished write. An int is small enough for a pipe to take it whole, so the parent cannot
        // read half of one.
        if (::write(reportFd, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) ::_exit(3);
    }
}

TEST(LeaderboardFiles, SigkillDuringBoardWritesNeverLeavesACorruptBoard) {
    TempFolder temp;
    std::mt19937 random(std::random_device{}());
    // The delay runs from nothing to 20 ms, so kills land anywhere from before the first save to
    // well into a long series of them.
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int killsMidWrite = 0;
    for (int iteration = 0; iteration < 60; ++iteration) {
        SCOPED_TRACE("iteration " + std::to_string(iteration));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not get past this block, or it would run the rest of the test a second
        // time; WriteBoardsForever ends only by a kill or _exit.
        if (child == 0) {
            ::close(fds[0]);
            WriteBoardsForever(temp.Path(), fds[1]);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Tells a death by signal from an exit of the child's own, whose status would carry code 3
        // for a failed report or 4 for a failed save.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited early, status " << status;
        int confirmed = 0;
        // What the child sent stays readable after its death. The loop ends at end of file, which
        // arrives only because the parent closed its own write end; the last value read is the
        // count of the latest confirmed save.
        for (int value = 0; ::read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) confirmed = value;
        ::close(fds[0]);
        // Counts the rounds in which at least one save was confirmed before the kill.
        if (confirmed > 0) ++killsMidWrite;

        LogCapture log;
        const LeaderboardBoard board = LeaderboardFiles(temp.Path()).Load("leaderboard_pro.json");
        ASSERT_THAT(log.warnings, ::testing::IsEmpty());
        ASSERT_THAT(FilesStartingWith(temp.Path(), "leaderboard_pro.json.corrupt-"), ::testing::IsEmpty());
        // The board may hold more than was confirmed: the kill can fall after a save has finished
        // but before its count is sent.
        ASSERT_GE(board.entries().size(), static_cast<std::size_t>(confirmed)) << "a confirmed write was lost";
        // Leftover temporaries of a killed writer are harmless; the next write of that process id replaces them.
        for (const auto& name : FilesStartingWith(temp.Path(), "leaderboard_pro.json.tmp-")) fs::remove(temp.Path() / name);
    }
    // Guards against an empty success: if each kill came before the first save, the checks above
    // would pass without having tested anything.
    EXPECT_GT(killsMidWrite, 0) << "the child never got to write before being killed";
}

// ---- Through the game ------------------------------------------------------------------------------


/// The game with its own local games service, up to the main menu.
class LocalServiceGame : public ::testing::Test {
protected:
    // Starts a game on the fixture's data folder, which stays the same when a test boots twice.
    // The optional callback fills in preferences before the game reads them, and the 30 frames
    // bring it to the main menu.
    void Boot(std::function<void(platform::PreferenceStore&)> before = {}) {
        testsupport::GameFixture::Setup setup;
        setup.beforeBoot = std::move(before);
        setup.dataDir = data_.path();
        game_ = std::make_unique<testsupport::GameFixture>(setup);
        game_->Step(30);
    }
    engine::Vector2 Centre(const std::string& name) {
        engine::GameObject* o = game_->Find(name);
        if (!o) {
            // A helper that returns a value cannot use the ASSERT macros, so a missing object is
            // recorded as a failure and the zero point is returned.
            ADD_FAILURE() << "no " << name;
            return {};
        }
        auto* rect = o->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->ScreenRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    void TapLeaderboardButton() { game_->Tap(Centre("LeaderboardButton")); }
    // Dereferences the running service, so it may be called only after Boot.
    LocalGamesService& service() { return *LocalGamesService::Running(); }

    // Declared before game_, so the game is destroyed first and its folder outlives it.
    testsupport::TemporaryFolder data_;
    std::unique_ptr<testsupport::GameFixture> game_;
};

TEST_F(LocalServiceGame, SignedOutTheTrophyAsksForANameOnceAndLaterRunsSignInSilently) {
    Boot();
    ASSERT_NE(LocalGamesService::Running(), nullptr);
    EXPECT_FALSE(service().IsSignedIn());
    TapLeaderboardButton();
    game_->Step();
    ASSERT_NE(game_->Find("SignInScreen"), nullptr) << "the interactive sign-in";
    EXPECT_EQ(game_->Find("LeaderboardScreen"), nullptr) << "and no board";
    EXPECT_TRUE(game_->runtime().input().text().active()) << "the keyboard is asked for";

    // Typed as the platform hands it over: text, a slip taken back, a control character that is not text.
    auto& text = game_->runtime().input().text();
    // The order matters: if the control character were kept, the backspace would remove that and
    // leave "Robinn". Only when it is dropped first does the backspace reach the extra n.
    text.QueueText("Robinn\x01");
    text.QueueBackspace();
    game_->Step();
    EXPECT_EQ(game_->Find("SignInScreen")->GetComponent<SignInScreen>()->typedName(), "Robin");
    game_->Tap(Centre("SignInOkButton"));
    game_->Step();
    EXPECT_EQ(game_->Find("SignInScreen"), nullptr);
    EXPECT_FALSE(game_->runtime().input().text().active());
    EXPECT_TRUE(service().IsSignedIn());
    EXPECT_EQ(service().PlayerName(), "Robin");
    EXPECT_EQ(game_->Find("LeaderboardScreen"), nullptr) << "the board waits for the next press";

    TapLeaderboardButton();
    game_->Step();
    ASSERT_NE(game_->Find("LeaderboardScreen"), nullptr);
    game_->Back();
    game_->Step();
    EXPECT_EQ(game_->Find("LeaderboardScreen"), nullptr) << "back closes it";

    // The first game is torn down completely before the second starts, so the sign-in can come
    // only from what was stored.
    game_.reset();
    Boot();
    EXPECT_TRUE(service().IsSignedIn()) << "the silent sign-in of a later run";
}

TEST_F(LocalServiceGame, ClosingTheSignInSignsNobodyIn) {
    Boot();
    TapLeaderboardButton();
    game_->Step();
    game_->runtime().input().text().QueueText("Someone");
    game_->Step();
    // A name has been typed but not confirmed. Leaving with back must discard it, so the service
    // still has no player.
    game_->Back();
    game_->Step(2);
    EXPECT_EQ(game_->Find("SignInScreen"), nullptr);
    EXPECT_FALSE(service().IsSignedIn());
}

TEST_F(LocalServiceGame, TheBoardScreenShowsEachModesRowsAndThePlayersPlaceAndBest) {
    // With a name already stored the service is signed in from the start, so this test can skip
    // the sign-in screen.
    Boot([](platform::PreferenceStore& prefs) { prefs.SetString(LocalGamesService::kPlayerKey, "Robin"); });
    service().ReportScore(GamesServiceIds::leaderboard_pro, 300);
    for (int s : {900, 120}) {
        // Other players' scores, as another name on this device would leave them.
        LeaderboardBoard board = service().Board(2);
        board.Add({"Other" + std::to_string(s), s, 0});
        // The file list starts at index 0 while levels start at 1, so level 2 has its file at
        // index 1.
        LeaderboardFiles(data_.path()).Save(LocalGamesService::kBoardFiles[1], board);
    }
    service().ShowLeaderboards();
    game_->Step(2);
    auto* screen = game_->Find("LeaderboardScreen")->GetComponent<LeaderboardScreen>();
    EXPECT_EQ(screen->rows[0].object.get()->activeSelf(), false) << "basic has no scores yet";
    game_->Tap(Centre("Tab2"));
    game_->Step();
    ASSERT_EQ(screen->shownLevel(), 2);
    EXPECT_EQ(screen->rows[0].name.get()->text, "Other900");
    EXPECT_EQ(screen->rows[1].name.get()->text, "Robin");
    // ReportScore takes no date, so the service stamps the entry itself; a fixed text can be
    // expected only because the game's clock is fixed too.
    EXPECT_EQ(screen->rows[1].date.get()->text, "2027-01-01");
    EXPECT_TRUE(screen->rows[1].highlight.get()->enabled) << "the player's row";
    EXPECT_FALSE(screen->rows[0].highlight.get()->enabled);
    // Three scores fill rows 0 to 2, so the fourth row is the first that must stay hidden.
    EXPECT_FALSE(screen->rows[3].object.get()->activeSelf());
    EXPECT_THAT(screen->playerLine.get()->text, HasSubstr("2"));
    EXPECT_THAT(screen->playerLine.get()->text, HasSubstr("300"));
}

// Games played to their end post through the menu's SaveLeaderboardScore, as the game-over
// sequence calls it.
struct PostCase {
    const char* name;
    bool signedIn;
    int levelPlayed;
    int score;
    /// Board file expected to hold the score; null: no board is written at all.
    const char* boardFile;
};

void PrintTo(const PostCase& c, std::ostream* out) { *out << c.name; }

class PostedScores : public ::testing::TestWithParam<PostCase> {};

TEST_P(PostedScores, ReachTheirModesBoardOnlyWhenSignedIn) {
    const PostCase& c = GetParam();
    flowtest::MainScreenGame g({.beforeBoot = [&c](platform::PreferenceStore& prefs) {
        // The preferences decide which level the play button starts, and both unlock flags are set
        // so that a locked level cannot stand in the way.
        prefs.SetInt(ConstVars::kLevelPlayed, c.levelPlayed);
        prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
        prefs.SetInt(ConstVars::kLevel3Unlocked, 1);
        if (c.signedIn) prefs.SetString(LocalGamesService::kPlayerKey, "Robin");
    }});
    // The local service in place of the recording one the helper brings.
    LocalGamesService local(g.rt(), g.game().dataDir());
    GamesService::SetCurrent(&local);
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(c.score));
    g.game().Step(5);
    // Goes through all the board files, so a score written to another mode's board would fail as
    // surely as a missing one.
    for (const char* file : LocalGamesService::kBoardFiles) {
        const bool expected = c.boardFile && std::string(file) == c.boardFile;
        EXPECT_EQ(fs::exists(g.game().dataDir() / file), expected) << file;
    }
    if (c.boardFile) {
        const LeaderboardBoard board = LeaderboardFiles(g.game().dataDir()).Load(c.boardFile);
        ASSERT_EQ(board.entries().size(), 1u);
        EXPECT_EQ(board.entries()[0].score, c.score);
        EXPECT_EQ(board.entries()[0].name, "Robin");
    }
    // The local service is destroyed before g when the test ends, so the current service is
    // pointed back at the one g owns before that happens.
    GamesService::SetCurrent(&g.gamesService());
}

// The three cases separate the two conditions: a mode with a board but no player, a player and a
// board, and a player whose level 4 has no board. Only the second may write a file.
INSTANTIATE_TEST_SUITE_P(LocalGamesService, PostedScores,
                         ::testing::Values(PostCase{"SignedOutPro", false, 2, 40, nullptr},
                                           PostCase{"SignedInMaster", true, 3, 830, "leaderboard_master.json"},
                                           PostCase{"SignedInApprentice", true, 4, 55, nullptr}),
                         [](const ::testing::TestParamInfo<PostCase>& param) { return std::string(param.param.name); });

} // namespace
