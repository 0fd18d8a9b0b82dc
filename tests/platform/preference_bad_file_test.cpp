// Preference files a start may meet that the game never wrote: each is a one-line warning and a
// game on defaults, and the file (whatever progress it may hold) is left whole or set aside whole.
#include "tests/platform/preference_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;
using namespace platform::testing;
namespace fs = std::filesystem;

struct BadFile {
    const char* name;
    /// Puts the bad preference file in place.
    void (*make)(const fs::path& file);
    /// What the warning must say.
    const char* mentions;
};

void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

/// A file of `bytes` zero bytes, made without writing them (sparse where the disk allows).
void Zeros(const fs::path& file, std::uintmax_t bytes) {
    std::ofstream(file, std::ios::binary).put('{');
    fs::resize_file(file, bytes);
}

const BadFile kBadFiles[] = {
    {"Empty", [](const fs::path& file) { WriteBytes(file, ""); }, "corrupt"},
    {"Garbage", [](const fs::path& file) { WriteBytes(file, "\x89PNG\r\n\x1a\n not preferences at all"); }, "corrupt"},
    {"Directory", [](const fs::path& file) { fs::create_directory(file); }, "kept as it is"},
    {"FiftyMegabytes", [](const fs::path& file) { Zeros(file, 50u << 20); }, "larger than 1 MB"},
    {"HundredMegabytes", [](const fs::path& file) { Zeros(file, 100u << 20); }, "larger than 1 MB"},
};

class PreferenceBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(PreferenceBadFileTest, RunsOnDefaultsSaysSoOnceAndKeepsTheFileWhole) {
    TempFolder folder;
    const fs::path file = folder.Path() / FilePreferenceStore::kFileName;
    GetParam().make(file);
    const bool wasFolder = fs::is_directory(file);
    const std::uintmax_t size = wasFolder ? 0 : fs::file_size(file);
    LogCapture log;
    {
        FilePreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetInt("ownedCoins"), 0);
        store.SetInt("ownedCoins", 5);
        store.Flush();
    }
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(GetParam().mentions), std::string::npos) << log.warnings[0];
    if (wasFolder) {
        EXPECT_TRUE(fs::is_directory(file));
        return;
    }
    // What was there is now beside the new file, every byte of it.
    const auto aside = FilesStartingWith(folder.Path(), std::string(FilePreferenceStore::kFileName) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(folder.Path() / aside[0]), size);
    EXPECT_LT(fs::file_size(file), 4096u);
}

INSTANTIATE_TEST_SUITE_P(Files, PreferenceBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST(PreferenceBadFile, StoredTextReachesTheLogWithoutTerminalCodesOrItsFullLength) {
    TempFolder folder;
    const std::string huge(10u << 20, 'x');
    // A key that sets the terminal's title and clears it, holding a value of the wrong type.
    WriteBytes(folder.Path() / FilePreferenceStore::kFileName,
               "{\"format\": 1, \"ints\": {\"\\u001b]0;pwned\\u0007\\u001b[2J\": \"seven\"}}");
    LogCapture log;
    { FilePreferenceStore store(folder.Path()); }
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0].find('\x1b'), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[0].find("\\x1b]0;pwned\\x07"), std::string::npos) << log.warnings[0];

    std::string line;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { line = text; });
    engine::Log::Warning("costume '" + huge + "' is unknown");
    engine::Log::SetSink(previous);
    EXPECT_LE(line.size(), engine::Log::kMaxLineBytes + 40);
    EXPECT_NE(line.find("more bytes"), std::string::npos);
}

} // namespace
