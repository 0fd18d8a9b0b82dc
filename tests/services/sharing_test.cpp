// Sharing: the game-over screenshot, captured after the frame and handed over once it exists, and
// the costume pictures of the popups, copied out of the content store first.
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/rect_transform.h"
#include "progression/daily_popup.h"
#include "progression/reward_popup.h"
#include "services/costume_share.h"
#include "tests/flow/main_screen_game.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_share_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using flowtest::MainScreenGame;
using testsupport::ReadFileBytes;
using testsupport::RecordingShareSheet;

/// Draws nothing, but writes each capture as a file that says which capture it is, and notes
/// whether the file was still there when the capture was written.
class CountingCaptures : public engine::NullRenderBackend {
public:
    using NullRenderBackend::NullRenderBackend;
    // One entry per capture, so its size is also the number of the latest capture.
    std::vector<bool> fileThereBefore;

    // The check has to come before the stream is opened, since opening creates the file. The entry
    // is added before the text is written, so the first capture reads "capture 1".
    bool SaveScreenshot(const std::string& file, std::string& /*error*/) override {
        fileThereBefore.push_back(fs::exists(file));
        std::ofstream(file, std::ios::binary) << "capture " << fileThereBefore.size();
        return true;
    }
};

class GameOverShare : public ::testing::Test {
protected:
    RecordingShareSheet sheet;
    // Declared before the game, so the game is destroyed first and the backend outlives the
    // runtime that draws with it.
    CountingCaptures captures{1080, 1920};
    MainScreenGame g;

    void SetUp() override {
        ASSERT_TRUE(g.PressPlayAndWaitForPiece());
        ASSERT_TRUE(g.EndGameWithScore(5)); // no continue offer at 5 points: the panel comes at once
        ASSERT_TRUE(g.WaitForGameOverPanel());
    }
    // Takes the backend off the runtime while both still exist; the runtime does not own it.
    void TearDown() override { g.rt().SetRenderBackend(nullptr); }
    fs::path Screenshot() { return g.game().dataDir() / "screenshot"; }
};

TEST_F(GameOverShare, EachShareDeletesTheEarlierScreenshotFirstAndHandsOverOnlyItsOwnCapture) {
    // Set only now, so that captures are counted from the first share and not from the game played
    // in SetUp.
    g.rt().SetRenderBackend(&captures);
    // Plants a leftover file. The temporary stream closes at the end of the statement, so the file
    // is complete before the first tap.
    std::ofstream(Screenshot(), std::ios::binary) << "a picture of an earlier visit";

    for (std::size_t round = 1; round <= 2; ++round) {
        ASSERT_TRUE(g.TapElement("GameOverShareButton"));
        // The share follows some frames after the tap, once the capture exists, hence the wait
        // instead of an immediate check.
        ASSERT_TRUE(g.RunUntil([&] { return sheet.shared.size() == round; }, 60)) << "share " << round;
        ASSERT_EQ(captures.fileThereBefore.size(), round);
        EXPECT_FALSE(captures.fileThereBefore.back()) << "the earlier screenshot is gone before capture " << round;
        EXPECT_EQ(sheet.shared.back().path, Screenshot().string());
        // The bytes name the capture, so a leftover or the previous round's picture would be
        // noticed.
        EXPECT_EQ(sheet.shared.back().bytes, "capture " + std::to_string(round));
        EXPECT_EQ(sheet.shared.back().title, "");
    }

    // Two taps before the first capture was handed over: the waiting share gives way to the new one.
    ASSERT_TRUE(g.TapElement("GameOverShareButton"));
    ASSERT_TRUE(g.TapElement("GameOverShareButton"));
    g.game().Step(60);
    // Two shares came from the rounds and only one from the double tap. Its bytes say capture 4,
    // so both taps made a capture, the third and the fourth, and the third was not handed over.
    ASSERT_EQ(sheet.shared.size(), 3u);
    EXPECT_EQ(sheet.shared.back().bytes, "capture 4");
}

TEST_F(GameOverShare, ACaptureThatNeverAppearsSharesNothingAndEndsWithItsScreen) {
    // The null backend of the fixture draws no pixels: the capture fails.
    ASSERT_TRUE(g.TapElement("GameOverShareButton"));
    g.game().Step(120);
    // Two seconds of frames have passed without a file: the share keeps waiting quietly and does
    // not hand over a path to nothing.
    EXPECT_TRUE(sheet.shared.empty());
    EXPECT_FALSE(fs::exists(Screenshot()));

    // Leaving the screen ends the waiting share; the file written afterwards is there to prove it.
    ASSERT_TRUE(g.TapElement("BackButton"));
    g.game().Step(30);
    ASSERT_NE(g.rt().Find("PlayButton"), nullptr) << "back on the menu";
    // A file that turns up now is no longer waited for.
    std::ofstream(Screenshot(), std::ios::binary) << "late";
    g.game().Step(60);
    EXPECT_TRUE(sheet.shared.empty());
}

TEST(CaptureKey, WritesScreenshotPngInPlaceOfTheEarlierOneAndSharesNothing) {
    RecordingShareSheet sheet;
    CountingCaptures captures{1080, 1920};
    MainScreenGame g;
    g.rt().SetRenderBackend(&captures);
    // A different name from the share button's file, which has no extension.
    const fs::path file = g.game().dataDir() / "screenshot.png";
    for (int press = 1; press <= 2; ++press) {
        // The key is queued and handled by the very next frame, so a single step is enough to see
        // the capture written.
        g.rt().input().QueueCaptureKey();
        g.game().Step();
        ASSERT_EQ(captures.fileThereBefore.size(), static_cast<std::size_t>(press));
        EXPECT_FALSE(captures.fileThereBefore.back()) << "the earlier capture is deleted first";
        EXPECT_EQ(ReadFileBytes(file), "capture " + std::to_string(press));
    }
    // More frames without a press must not capture again.
    g.game().Step(30);
    EXPECT_EQ(captures.fileThereBefore.size(), 2u) << "one capture a press";
    EXPECT_TRUE(sheet.shared.empty());
    g.rt().SetRenderBackend(nullptr);
}

// ---- Costume pictures of the popups --------------------------------------------------------------

struct PopupCase {
    // Also used as the test's name, so letters, digits and underscores only.
    const char* name;
    // The screen the game starts on, which brings the popup up without playing up to it.
    const char* screen;
    /// The preview of the costume the popup shows.
    std::string (*preview)(engine::Runtime& rt);
};

void PrintTo(const PopupCase& c, std::ostream* out) { *out << c.name; }

// Empty while the popup or its costume is not there yet; the test waits for a preview that is not
// empty, so it can poll this from the first frame.
std::string DailyPreview(engine::Runtime& rt) {
    auto* popup = rt.FindComponent<DailyPopup>();
    return popup && popup->model ? popup->model->preview : "";
}

// The costume is a plain member of the popup, so only the popup itself can be absent; until it is
// filled in, the preview stays empty.
std::string RewardPreview(engine::Runtime& rt) {
    auto* popup = rt.FindComponent<RewardPopup>();
    return popup ? popup->costume.preview : "";
}

const PopupCase kPopupCases[] = {
    {"DailyPopup", "DailyCostumeDev", DailyPreview},
    {"RewardPopup", "CostumePopupDev", RewardPreview},
};

class PopupShare : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupShare, ItsShareButtonHandsOverACopyOfTheCostumesPicture) {
    const PopupCase& c = GetParam();
    RecordingShareSheet sheet;
    testsupport::GameFixture::Setup setup;
    setup.startScreen = c.screen;
    testsupport::GameFixture game(setup);
    // Looks the button up anew on each call and gives null while it is hidden, so the wait below
    // does not depend on an object found too early.
    auto shareButton = [&]() -> engine::GameObject* {
        engine::GameObject* button = game.Find("ShareButton");
        return button && button->activeInHierarchy() ? button : nullptr;
    };
    // Waits up to 1200 frames for both the button and the costume, since a visible button alone
    // does not mean that there is a picture to share.
    ASSERT_TRUE(game.RunUntil([&] { return shareButton() && !c.preview(game.runtime()).empty(); }, 20 * 60));
    game.Step(60); // past the popup's entrance
    const std::string preview = c.preview(game.runtime());
    // Measured after the entrance, when the button has reached its resting place; earlier the
    // centre could be somewhere else.
    const engine::Rect r = shareButton()->GetComponent<engine::RectTransform>()->ScreenRect();
    game.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});

    // No waiting here, unlike the game-over share: the picture already exists as a file and is
    // copied and handed over during the tap.
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].path, (game.dataDir() / CostumeShare::kCopyName).string());
    const std::string picture = ReadFileBytes(fs::path(BINWHIRL_CONTENT_DIR) / (preview + ".png"));
    // Without this, a picture missing from the content folder would read as empty and could match
    // an empty share.
    ASSERT_FALSE(picture.empty()) << preview;
    EXPECT_EQ(sheet.shared[0].bytes, picture);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupShare, ::testing::ValuesIn(kPopupCases),
                         [](const ::testing::TestParamInfo<PopupCase>& param) { return std::string(param.param.name); });

TEST(CostumeShare, ACostumeWithoutAShareablePictureSharesNothing) {
    RecordingShareSheet sheet;
    testsupport::GameFixture game;
    // The four previews are a costume that does not exist, no name at all, a path that climbs out
    // of its folder, and an absolute path. The third shows that a path with ".." is refused even
    // when it ends in the preview folder's name.
    for (const char* preview : {"CostumePreview/no-such-costume", "", "../CostumePreview/executive", "/etc/passwd"}) {
        CostumeShare::ShareCostumeImage(game.runtime(), preview);
        EXPECT_TRUE(sheet.shared.empty()) << preview;
    }
    // Checked once after all four: a refused preview must not leave a copy behind either.
    EXPECT_FALSE(fs::exists(game.dataDir() / CostumeShare::kCopyName));
}

} // namespace
