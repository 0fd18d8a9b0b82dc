/*
 * Checks typed key-value preferences at three levels: the value container with its JSON text form,
 * the stores reached through PreferenceStore, and the file store across reopening, corrupt files
 * and SIGKILL. EdgeCases supplies one table of awkward values, Put writes an entry with the setter
 * of its type, and ExpectHolds reads it back through the three getters. Reopening tests let the
 * first store go out of scope or flush it before opening another on the same folder, because
 * changes are written later by another thread.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/preference_data.h"
#include "tests/platform/preference_test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace std::string_literals;
using namespace platform::testing;

// Compares floats by representation, because == gives the wrong answer twice for a bit-exact
// check: a NaN never equals itself, and -0.0f equals 0.0f although their bits are 0x80000000 and
// 0.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

using Value = PreferenceData::Value;

void Put(PreferenceStore& store, const std::string& key, const Value& value) {
    if (auto i = std::get_if<int>(&value)) store.SetInt(key, *i);
    else if (auto f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    else store.SetString(key, std::get<std::string>(value));
}

/// Reads key through all three getters and checks it holds exactly `expected`, defaults elsewhere.
void ExpectHolds(PreferenceStore& store, const std::string& key, const Value& expected) {
    // At most one pointer is non-null, so the getters of the other two types are held to their
    // defaults. An expected int 0 therefore also passes for a key that was never set.
    const int* i = std::get_if<int>(&expected);
    const float* f = std::get_if<float>(&expected);
    const std::string* s = std::get_if<std::string>(&expected);
    EXPECT_EQ(store.GetInt(key), i ? *i : 0) << key;
    EXPECT_EQ(Bits(store.GetFloat(key)), Bits(f ? *f : 0.0f)) << key;
    EXPECT_EQ(store.GetString(key), s ? *s : "") << key;
}

const std::vector<std::pair<std::string, Value>>& EdgeCases() {
    // Keys must stay distinct, since tests compare a store's size with this table's. The s suffix
    // on string.escapes keeps the characters after its embedded NUL, which a plain char pointer
    // would lose.
    static const std::vector<std::pair<std::string, Value>> cases = {
        {"int.zero", 0},
        {"int.one", 1},
        {"int.negative", -42},
        {"int.max", std::numeric_limits<int>::max()},
        {"int.min", std::numeric_limits<int>::min()},
        {"float.zero", 0.0f},
        {"float.negative_zero", -0.0f},
        {"float.tenth", 0.1f},
        {"float.third", 1.0f / 3.0f},
        {"float.negative", -1234.5678f},
        {"float.max", FLT_MAX},
        {"float.lowest", -FLT_MAX},
        {"float.min_normal", FLT_MIN},
        {"float.denorm_min", std::numeric_limits<float>::denorm_min()},
        {"float.negative_denorm", -std::numeric_limits<float>::denorm_min() * 3},
        {"float.epsilon", FLT_EPSILON},
        {"float.big_integer", 16777215.0f},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.negative_inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.nan_payload", std::bit_cast<float>(std::uint32_t{0xffc01234})},
        {"string.empty", std::string()},
        {"string.ascii", std::string("player one")},
        {"string.unicode", std::string("h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x97\x91 \xE6\x97\xA5\xE6\x9C\xAC")},
        {"string.escapes", "quote\" backslash\\ newline\n tab\t nul\0 end"s},
        {"string.long", std::string(100000, 'x')},
        {"", std::string("empty key")},
        {"key with spaces and \xC3\xBC", 7},
    };
    return cases;
}

// --- PreferenceData -------------------------------------------------------------------------

TEST(PreferenceData, OneTypedValuePerKeyAndDefaultsForOtherTypes) {
    PreferenceData data;
    EXPECT_EQ(data.GetInt("volume"), 0);
    EXPECT_TRUE(data.SetInt("volume", 7));
    EXPECT_FALSE(data.SetInt("volume", 7));  // unchanged
    EXPECT_EQ(data.GetInt("volume"), 7);
    EXPECT_EQ(data.GetFloat("volume"), 0.0f);
    EXPECT_EQ(data.GetString("volume"), "");
    EXPECT_EQ(data.GetInt("Volume"), 0);  // case-sensitive

    EXPECT_TRUE(data.SetString("volume", "loud"));
    EXPECT_EQ(data.GetInt("volume"), 0);
    EXPECT_EQ(data.GetString("volume"), "loud");
    EXPECT_EQ(data.Size(), 1u);

    EXPECT_TRUE(data.SetFloat("f", 0.0f));
    EXPECT_TRUE(data.SetFloat("f", -0.0f));  // floats compare by bits
}

TEST(PreferenceData, SerialiseParseKeepsEveryTypeAndFloatBitExact) {
    PreferenceData data;
    for (const auto& [key, value] : EdgeCases()) {
        if (auto i = std::get_if<int>(&value)) data.SetInt(key, *i);
        else if (auto f = std::get_if<float>(&value)) data.SetFloat(key, *f);
        else data.SetString(key, std::get<std::string>(value));
    }
    // Plus a sweep of random bit patterns: every float must come back bit for bit.
    std::mt19937 random(1234);
    std::vector<float> sweep;
    for (int n = 0; n < 20000; ++n) {
        // The fixed seed gives the same patterns on each run. About 1 in 256 has all eight
        // exponent bits set, so roughly 78 of the 20000 are NaNs or infinities.
        sweep.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        data.SetFloat("sweep." + std::to_string(n), sweep.back());
    }

    std::string error;
    const std::optional<PreferenceData> parsed = PreferenceData::Parse(data.Serialise(), &error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->Size(), data.Size());
    for (const auto& [key, value] : data.Values()) {
        const Value* back = parsed->Find(key);
        ASSERT_NE(back, nullptr) << key;
        // The type is checked first, since std::get below throws if a float came back as another
        // alternative.
        ASSERT_EQ(back->index(), value.index()) << key;
        if (auto f = std::get_if<float>(&value)) EXPECT_EQ(Bits(std::get<float>(*back)), Bits(*f)) << key;
        else EXPECT_EQ(*back, value) << key;
    }
}

TEST(PreferenceData, ToJsonIsAFlatObjectOfPlainValues) {
    PreferenceData data;
    data.SetInt("best", -3);
    data.SetFloat("volume", 0.5f);
    data.SetString("name", "ana");
    // 0.5 is exact in both float and double, so it compares equal here; 0.1f widened to double
    // would not equal 0.1. The library's == treats -3 and -3.0 as equal, which is why the number
    // kinds are checked separately below.
    const nlohmann::json expected = {{"best", -3}, {"volume", 0.5}, {"name", "ana"}};
    EXPECT_EQ(data.ToJson(), expected);
    EXPECT_TRUE(data.ToJson()["best"].is_number_integer());
    EXPECT_TRUE(data.ToJson()["volume"].is_number_float());
}

TEST(PreferenceData, ParseRejectsFilesOfTheWrongShape) {
    const std::vector<std::string> bad = {
        "",
        "garbage",
        "[1,2]",
        R"({"ints":{}})",
        R"({"format":2,"ints":{}})",
        R"({"format":1,"strings":[]})",
        R"({"format":1,"ints":5})",
        R"({"format":1,"ints":{"a":1})",
    };
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(PreferenceData::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Callers may pass no error string, on failure and on success. The second text also shows that
    // the format number alone is enough, so the sections for the types are optional.
    EXPECT_FALSE(PreferenceData::Parse("nope", nullptr));
    EXPECT_TRUE(PreferenceData::Parse(R"({"format":1})", nullptr));
}

TEST(PreferenceData, SerialiseSurvivesInvalidUtf8) {
    PreferenceData data;
    // 0xFF and 0xFE never occur in UTF-8, and nlohmann::json's default dump throws on such bytes.
    // Of the text, just the leading 'a' is checked afterwards, so what becomes of the invalid
    // bytes is left open.
    data.SetString("bad", std::string("a\xFF\xFEz"));
    std::optional<PreferenceData> parsed;
    ASSERT_NO_THROW(parsed = PreferenceData::Parse(data.Serialise(), nullptr));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->GetString("bad").front(), 'a');
}

// --- Stores ---------------------------------------------------------------------------------

TEST(MemoryPreferenceStore, ServesWhatWasSetThroughTheInterface) {
    MemoryPreferenceStore memory;
    PreferenceStore& store = memory;
    for (const auto& [key, value] : EdgeCases()) Put(store, key, value);
    for (const auto& [key, value] : EdgeCases()) ExpectHolds(store, key, value);
    // The key already holds a string, so the int must take its place; keeping both would raise the
    // size checked below by one.
    store.SetInt("string.ascii", 5);
    ExpectHolds(store, "string.ascii", 5);
    EXPECT_EQ(memory.Data().Size(), EdgeCases().size());
}

TEST(FilePreferenceStore, ValuesOfAllTypesSurviveARestart) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "nested" / "binwhirl";  // created on demand
    LogCapture log;
    {
        FilePreferenceStore store(folder);
        EXPECT_TRUE(store.Data().Empty());
        EXPECT_FALSE(fs::exists(store.FilePath()));  // opening alone writes nothing
        for (const auto& [key, value] : EdgeCases()) Put(store, key, value);
        ExpectHolds(store, "int.max", std::numeric_limits<int>::max());  // visible at once
    }
    // No Flush was called, so whatever was still pending must have been written by the time the
    // first store was destroyed.
    FilePreferenceStore reopened(folder);
    for (const auto& [key, value] : EdgeCases()) ExpectHolds(reopened, key, value);
    EXPECT_EQ(reopened.Data().Size(), EdgeCases().size());
    ExpectHolds(reopened, "INT.MAX", 0);  // keys are case-sensitive
    EXPECT_THAT(log.warnings, ::testing::IsEmpty());
    EXPECT_THAT(log.errors, ::testing::IsEmpty());
    EXPECT_THAT(FilesStartingWith(folder, "preferences.json"), ::testing::ElementsAre("preferences.json"));
}

TEST(FilePreferenceStore, AKeyRewrittenWithAnotherTypeKeepsOnlyTheNewType) {
    TempFolder temp;
    {
        FilePreferenceStore store(temp.Path());
        store.SetInt("slot", 12);
        store.SetString("slot", "twelve");
        ExpectHolds(store, "slot", std::string("twelve"));
        store.SetFloat("other", 2.5f);
        store.SetInt("other", -1);
    }
    // The file keeps ints and strings in separate objects, so an entry left behind in its old one
    // could resurface after reopening.
    FilePreferenceStore reopened(temp.Path());
    ExpectHolds(reopened, "slot", std::string("twelve"));
    ExpectHolds(reopened, "other", -1);
}

TEST(FilePreferenceStore, LeftoverTemporaryFilesAreIgnoredAndRemoved) {
    TempFolder temp;
    {
        FilePreferenceStore store(temp.Path());
        store.SetInt("level", 4);
    }
    // Cut off inside a key, like a write that was killed halfway. Opening must take level from
    // preferences.json and delete this one without a warning.
    WriteBytes(temp.Path() / "preferences.json.tmp-99999", R"({"format":1,"ints":{"lev)");
    LogCapture log;
    FilePreferenceStore reopened(temp.Path());
    EXPECT_EQ(reopened.GetInt("level"), 4);
    EXPECT_THAT(log.warnings, ::testing::IsEmpty());
    EXPECT_THAT(FilesStartingWith(temp.Path(), "preferences.json"), ::testing::ElementsAre("preferences.json"));
}

TEST(FilePreferenceStore, DefaultFolderFollowsXdgThenHome) {
    // Restores the variable when the test ends, also after a failed check. The value is copied
    // because later setenv calls may invalidate getenv's pointer, and an empty optional records
    // that the variable was not set, so it is removed again.
    struct SavedEnv {
        std::string name;
        std::optional<std::string> value;
        explicit SavedEnv(std::string n) : name(std::move(n)) {
            if (const char* v = std::getenv(name.c_str())) value = v;
        }
        ~SavedEnv() {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    } xdg("XDG_DATA_HOME"), home("HOME");

    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("HOME", "/home/ana", 1);
    EXPECT_EQ(FilePreferenceStore::DefaultFolder(), fs::path("/xdg/data/binwhirl"));
    ::setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(FilePreferenceStore::DefaultFolder(), fs::path("/home/ana/.local/share/binwhirl"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FilePreferenceStore::DefaultFolder(), fs::path("/home/ana/.local/share/binwhirl"));
    ::unsetenv("HOME");
    EXPECT_EQ(FilePreferenceStore::DefaultFolder(), fs::path("./binwhirl-data"));
}

TEST(FilePreferenceStore, ACorruptFileIsSetAsideLoggedAndReplacedByDefaults) {
    std::string good;
    {
        PreferenceData data;
        data.SetInt("best", 9000);
        data.SetString("name", "someone");
        good = data.Serialise();
    }
    // Half of a valid document has no closing brace, so it fails as a cut-off write would. The s
    // suffix keeps the garbage from ending at its leading NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage bytes", "\x00\xFF\x13garbage\x80"s},
        {"truncated JSON", good.substr(0, good.size() / 2)},
        {"empty file", ""},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        TempFolder temp;
        const fs::path file = temp.Path() / "preferences.json";
        WriteBytes(file, bytes);

        LogCapture log;
        FilePreferenceStore store(temp.Path());
        EXPECT_EQ(store.GetInt("best"), 0);
        EXPECT_EQ(store.GetString("name"), "");
        EXPECT_TRUE(store.Data().Empty());

        const std::vector<std::string> aside = FilesStartingWith(temp.Path(), "preferences.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(temp.Path() / aside[0]), bytes);
        EXPECT_FALSE(fs::exists(file));
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_THAT(log.warnings[0], HasSubstr(file.string()));
        EXPECT_THAT(log.warnings[0], HasSubstr(aside[0]));
        EXPECT_THAT(log.warnings[0], HasSubstr("corrupt ("));  // followed by the parse problem

        store.SetInt("best", 12);
        // Flush waits until the change is on disk, so the file can be read and opened again while
        // this store is still alive.
        ASSERT_TRUE(store.Flush());
        std::string error;
        const auto written = PreferenceData::Parse(ReadBytes(file), &error);
        ASSERT_TRUE(written) << error;
        EXPECT_EQ(written->GetInt("best"), 12);

        FilePreferenceStore reopened(temp.Path());
        EXPECT_EQ(reopened.GetInt("best"), 12);
        EXPECT_EQ(log.warnings.size(), 1u);
        EXPECT_EQ(FilesStartingWith(temp.Path(), "preferences.json.corrupt-").size(), 1u);
    }
}

TEST(FilePreferenceStore, SecondCorruptFileInTheSameSecondGetsItsOwnName) {
    TempFolder temp;
    LogCapture log;
    for (int n = 0; n < 2; ++n) {
        WriteBytes(temp.Path() / "preferences.json", "bad " + std::to_string(n));
        FilePreferenceStore store(temp.Path());
    }
    const auto aside = FilesStartingWith(temp.Path(), "preferences.json.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // The contents "bad 0" and "bad 1" differ, so unequal files show that neither overwrote the
    // other. The folder listing has no fixed order, hence no check of which is which.
    EXPECT_NE(ReadBytes(temp.Path() / aside[0]), ReadBytes(temp.Path() / aside[1]));
    EXPECT_EQ(log.warnings.size(), 2u);
}

// --- Crash safety ---------------------------------------------------------------------------

std::string TextFor(int counter) {
    // Long enough that a write takes several syscalls, and different for every counter.
    std::string text = "counter=" + std::to_string(counter) + ";";
    while (text.size() < 40000) text += std::to_string(counter * 7919 + static_cast<int>(text.size()));
    // Depends on the counter alone, so the parent can rebuild the text the child wrote. TextFor(3)
    // starts with "counter=3;", 10 characters, then appends 3 * 7919 + 10 = 23767, then 23757 + 15
    // = 23772, and so on up to at least 40000 characters.
    return text;
}

/// Child: reports the counter it found once its store is open, then forever sets the text for
/// the current counter and then the next counter. Every third pair it flushes and reports the
/// counter, which is then on disk; the pairs in between reach the disk as the writer thread gets to
/// them. So the file always holds text == TextFor(counter) or TextFor(counter - 1) (or no text at
/// counter 0, before the first write), with counter at least the last one reported. Never returns.
[[noreturn]] void WriteForever(const fs::path& folder, int reportFd) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    FilePreferenceStore store(folder);
    auto report = [reportFd](int value) {
        // _exit skips the atexit handlers and the buffered output that fork copied from the test
        // process. An int is far below the size up to which pipe writes are atomic, so the parent
        // cannot read half a counter.
        if (::write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) ::_exit(3);
    };
    int n = store.GetInt("counter");
    report(n);
    for (;;) {
        // With n at 5 this stores TextFor(5), then counter 6, flushes and reports 6. The next
        // round stores TextFor(6) before counter 7, so a write between the two calls leaves
        // counter 6 with TextFor(6).
        store.SetString("text", TextFor(n));
        store.SetInt("counter", ++n);
        if (n % 3 == 0) {
            if (!store.Flush()) ::_exit(4);
            report(n);
        }
    }
}

TEST(FilePreferenceStore, SigkillDuringWritesNeverLeavesACorruptFile) {
    TempFolder temp;
    // Kill within about two flushes of the child, however fast this disk and build are.
    std::chrono::microseconds pairTime;
    {
        // Timed in a folder of its own, so the one under test starts with no file and counter 0.
        TempFolder scratch;
        FilePreferenceStore store(scratch.Path());
        const auto start = std::chrono::steady_clock::now();
        for (int n = 1; n <= 5; ++n) {
            store.SetString("text", TextFor(n));
            store.SetInt("counter", n);
            store.Flush();
        }
        pairTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;
    }
    std::mt19937 random(std::random_device{}());
    // The child flushes on every third pair, so six pairs span about two flushes. A pair time of
    // 2000 gives a window of 0 to 12000 microseconds; 100 gives 600, raised to 1000, and 15000
    // gives 90000, cut to 60000.
    std::uniform_int_distribution<long> delayMicros(0, std::clamp<long>(6 * pairTime.count(), 1000, 60000));
    int last = 0;         // counter found after the previous kill
    int killsMidRun = 0;  // kills that landed after the child had written something

    for (int iteration = 0; iteration < 200; ++iteration) {
        SCOPED_TRACE("iteration " + std::to_string(iteration));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // No store is open in the parent here, as earlier ones have gone out of scope. fork copies
        // just the calling thread, so a lock held by a store's writer thread at this moment would
        // stay locked in the child.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(temp.Path(), fds[1]);
        }
        ::close(fds[1]);
        // Start the clock once the child has opened its store, so that even a slow (sanitizer)
        // build kills it while it writes rather than while it starts.
        int opened = -1;
        // If the child dies before reporting, its end of the pipe closes and read returns 0, so
        // the test fails here instead of hanging.
        ASSERT_EQ(::read(fds[0], &opened, sizeof opened), static_cast<ssize_t>(sizeof opened));
        ASSERT_EQ(opened, last);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // kill also succeeds on a child that has exited but not been waited for, so the status is
        // what tells a real kill from an _exit with 3 or 4.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited early, status " << status;

        // The last counter the child confirmed as stored (its Flush had returned).
        int confirmed = last;
        // Drains the reports left in the pipe and keeps the last. The loop ends because both write
        // ends are closed, the parent's after fork and the child's by its death; with one still
        // open, read would block. If last is 7 and the child reported 9 and 12, confirmed becomes
        // 12.
        for (int value = 0; ::read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) confirmed = value;
        ::close(fds[0]);
        if (confirmed > last) ++killsMidRun;

        LogCapture log;
        FilePreferenceStore store(temp.Path());
        ASSERT_THAT(log.warnings, ::testing::IsEmpty());
        ASSERT_THAT(FilesStartingWith(temp.Path(), "preferences.json.corrupt-"), ::testing::IsEmpty());
        ASSERT_THAT(FilesStartingWith(temp.Path(), "preferences.json.tmp-"), ::testing::IsEmpty());

        // The confirmed write or a later one, never an older one.
        const int counter = store.GetInt("counter");
        ASSERT_GE(counter, confirmed);
        ASSERT_GE(counter, last);
        // The text trails the counter by at most one write, and is whole.
        const std::string text = store.GetString("text");
        // Counter 7 may come with TextFor(7) or TextFor(6), depending on which setter the last
        // completed write had seen. Text of another counter, or a shortened one, means the file
        // does not show one moment of the store.
        const bool matches = text == TextFor(counter) || (counter > 0 && text == TextFor(counter - 1)) ||
                             (counter == 0 && text.empty());
        ASSERT_TRUE(matches) << "counter " << counter << ", text of " << text.size() << " bytes starting "
                             << text.substr(0, 24);
        // The folder is kept between iterations, so the next child must start from this counter.
        last = counter;
    }
    EXPECT_GT(killsMidRun, 0) << "the child never got to write before being killed";
    EXPECT_GT(last, 0);
}

} // namespace
} // namespace platform
