// The desktop's stand-in for a share sheet: the pictures folder it saves into, names that never
// replace an earlier share, and the address it opens.
#include "platform/sdl/desktop_share_sheet.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_share_sheet.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::DesktopShareSheet;

using testsupport::ScopedEnv;

struct FolderCase {
    const char* name;
    /// The user-dirs.dirs file's text; null: there is none.
    const char* userDirs;
    /// Expected, under HOME.
    const char* underHome;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

// $HOME in an entry stands for the home folder, so the first case ends in Bilder below it. An
// entry with neither $HOME nor a leading slash is passed over, and the folder falls back to
// Pictures.
const FolderCase kFolderCases[] = {
    {"XdgFolderUnderHome", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
    {"NoUserDirsFile", nullptr, "Pictures"},
    {"UserDirsWithoutPictures", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", "Pictures"},
    {"RelativeEntryIgnored", "XDG_PICTURES_DIR=\"Bilder\"\n", "Pictures"},
};

class PicturesFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PicturesFolder, FollowsTheUsersDirectoriesElsePictures) {
    const FolderCase& c = GetParam();
    testsupport::TemporaryFolder home;
    fs::create_directories(home.path() / "config");
    if (c.userDirs) std::ofstream(home.path() / "config" / "user-dirs.dirs") << c.userDirs;
    // Both variables point into the temporary folder, so the settings of whoever runs the test
    // cannot decide the result.
    ScopedEnv homeEnv("HOME", home.path().string());
    ScopedEnv configEnv("XDG_CONFIG_HOME", (home.path() / "config").string());
    EXPECT_EQ(DesktopShareSheet::PicturesFolder(), home.path() / c.underHome);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PicturesFolder, ::testing::ValuesIn(kFolderCases),
                         [](const ::testing::TestParamInfo<FolderCase>& param) { return std::string(param.param.name); });

TEST(DesktopShareSheet, EachShareIsSavedUnderANewNameAndEarlierOnesAreKept) {
    testsupport::TemporaryFolder folder;
    const fs::path pictures = folder.path() / "Pictures";
    const fs::path source = folder.path() / "screenshot";
    fs::create_directories(pictures);
    // Takes the first number before anything is shared, so the first share has to move on to 2.
    std::ofstream(pictures / "Binwhirl 1.png") << "the player's own file";

    DesktopShareSheet sheet(pictures, false);
    std::ofstream(source) << "first";
    EXPECT_EQ(sheet.ShareFile(source.string(), ""), "Binwhirl 2.png");
    // Overwrites the same source file, so the earlier share keeps "first" only if it was saved as
    // a copy.
    std::ofstream(source) << "second";
    EXPECT_EQ(sheet.ShareFile(source.string(), ""), "Binwhirl 3.png");

    EXPECT_EQ(testsupport::ReadFileBytes(pictures / "Binwhirl 1.png"), "the player's own file");
    EXPECT_EQ(testsupport::ReadFileBytes(pictures / "Binwhirl 2.png"), "first");
    EXPECT_EQ(testsupport::ReadFileBytes(pictures / "Binwhirl 3.png"), "second");
}

TEST(DesktopShareSheet, AFileThatCannotBeSavedGivesNoName) {
    testsupport::TemporaryFolder folder;
    const fs::path blocked = folder.path() / "not-a-folder";
    // A plain file in the folder's place makes saving fail whatever the user's rights, which a
    // write-protected folder would not do for root.
    std::ofstream(blocked) << "a file where the folder should be";
    DesktopShareSheet sheet(blocked, false);
    const fs::path source = folder.path() / "screenshot";
    std::ofstream(source) << "picture";
    EXPECT_EQ(sheet.ShareFile(source.string(), ""), "");
    EXPECT_EQ(sheet.ShareFile((folder.path() / "missing").string(), ""), "");
}

TEST(DesktopShareSheet, OpensAFileUrlWithWhatAUrlCannotHoldEscaped) {
    EXPECT_EQ(DesktopShareSheet::FileUrl("/home/ana/Pictures/Binwhirl 1.png"), "file:///home/ana/Pictures/Binwhirl%201.png");
    // Left as they are, # would start a fragment, ? a query and % an escape, so the address would
    // name another file. Slashes stay, since they separate the folders.
    EXPECT_EQ(DesktopShareSheet::FileUrl("/tmp/a#b?c%d"), "file:///tmp/a%23b%3Fc%25d");
}

} // namespace
