// The start of a run as a player sees it: the world chosen on the first run, the splash, the
// introduction video with its timed captions, skipping it into the first game, and the menu's video
// button later on.
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "frontend/custom_splash.h"
#include "frontend/tutorial_video_screen.h"
#include "engine/ui/ui_image.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "platform/video/headless_video_player.h"
#include "platform/video/video_player.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_text.h"
#include "tests/flow/main_screen_game.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

namespace {

using flowtest::MainScreenGame;

MainScreenGame::Options FirstRun() {
    MainScreenGame::Options options;
    options.introduction = true;
    return options;
}

// Null means that no video screen exists, which the tests take as the sign that it is closed. Look
// it up again after a close instead of keeping the old pointer.
TutorialVideoScreen* Video(MainScreenGame& g) { return g.rt().FindComponent<TutorialVideoScreen>(); }

// A missing object counts as not shown, so a false result does not tell a hidden object from one
// that was never made.
bool Shown(MainScreenGame& g, const char* name) {
    engine::GameObject* o = g.rt().Find(name);
    return o && o->activeInHierarchy();
}

TEST(StartUp, AFirstRunChoosesWorldOneAndALaterRunOnlyOwnsItAgain) {
    MainScreenGame first(FirstRun());
    EXPECT_EQ(first.prefs().GetString("selectedWorldKey"), "Worlds/world1");
    EXPECT_EQ(first.prefs().GetInt("selectedSkyBack"), 1);
    EXPECT_EQ(first.prefs().GetInt("worldkey1"), 1);

    // The stored choice has to be in place before boot, because boot is where the first world
    // would be chosen. World 3 differs from the first run's default, so an overwritten choice
    // would show up as world 1.
    MainScreenGame later({.beforeBoot = [](platform::PreferenceStore& prefs) {
        prefs.SetInt("worldkey1", 1);
        prefs.SetString("selectedWorldKey", "Worlds/world3");
        prefs.SetInt("selectedSkyBack", 3);
    }});
    EXPECT_EQ(later.prefs().GetString("selectedWorldKey"), "Worlds/world3");
    EXPECT_EQ(later.prefs().GetInt("selectedSkyBack"), 3);
    EXPECT_EQ(later.prefs().GetInt("worldkey1"), 1);
}

TEST(SplashAtStart, AFirstRunShowsTheVideoAfterThreeSecondsWithOnlySkipAndSkippingStartsAGame) {
    MainScreenGame g(FirstRun());
    // The keep-awake flag is read from the null device, so the cast must succeed; with another
    // device it gives null and the test stops here.
    auto* device = dynamic_cast<platform::NullDeviceServices*>(platform::PlatformServices::Current().device);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->displayKeptAwake);
    EXPECT_TRUE(g.manager().splashScreen);
    g.game().Step(150); // 2.5 s: still the splash
    EXPECT_TRUE(g.manager().splashScreen);
    EXPECT_EQ(Video(g), nullptr);
    ASSERT_TRUE(g.game().RunPastSplash());
    // Together with the check at 2.5 s this brackets the end of the splash: not before frame 150,
    // and no later than about frame 198 (3.3 s at 60 a second).
    EXPECT_LE(g.rt().time().time, 3.3);
    g.game().Step(); // the video screen starts on the frame after the splash made it

    ASSERT_NE(Video(g), nullptr);
    EXPECT_TRUE(g.manager().tutoVideo);
    EXPECT_TRUE(Shown(g, "VideoSkipButton"));
    EXPECT_FALSE(Shown(g, "VideoBackButton"));
    EXPECT_FALSE(g.manager().tutoVideoSkip) << "the play button waits for the video on a first run";

    ASSERT_TRUE(g.TapElement("VideoSkipButton"));
    g.game().Step(2);
    // This stored value is what keeps the video from playing on the next run; the test below sets
    // it by hand to get that state.
    EXPECT_EQ(g.prefs().GetInt("firstTime"), 1);
    EXPECT_TRUE(g.screen().isGamePlay);
    EXPECT_FALSE(g.manager().tutoVideo);
    EXPECT_EQ(Video(g), nullptr);
}

TEST(SplashAtStart, TheNextRunPlaysNoVideoAndPlayWorksAfterTheSplash) {
    // Both settings are needed: the introduction keeps the splash in the run, while the stored
    // firstTime takes away the video that would follow it.
    MainScreenGame g({.beforeBoot = [](platform::PreferenceStore& prefs) { prefs.SetInt("firstTime", 1); },
                      .introduction = true});
    // The tap has to find the button even under the splash; what is tested is that it starts
    // nothing. The same tap after the splash does start a game.
    ASSERT_TRUE(g.TapElement("PlayButton"));
    EXPECT_FALSE(g.screen().isGamePlay) << "the splash covers the menu";
    ASSERT_TRUE(g.game().RunPastSplash());
    g.game().Step(2);
    EXPECT_EQ(Video(g), nullptr);
    EXPECT_TRUE(g.manager().tutoVideoSkip);
    ASSERT_TRUE(g.TapElement("PlayButton"));
    EXPECT_TRUE(g.screen().isGamePlay);
}

// The mirror image of the first run: there Skip leads into a game, here Back only returns to the
// menu, so the two buttons must never show together.
TEST(TutorialVideo, FromTheMenuOnlyTheBackButtonShowsAndClosingStartsNoGame) {
    MainScreenGame g;
    ASSERT_TRUE(g.TapElement("TutorialVideoButton"));
    g.game().Step(2);
    ASSERT_NE(Video(g), nullptr);
    EXPECT_FALSE(Shown(g, "VideoSkipButton"));
    EXPECT_TRUE(Shown(g, "VideoBackButton"));
    ASSERT_TRUE(g.TapElement("VideoBackButton"));
    g.game().Step(2);
    EXPECT_EQ(Video(g), nullptr);
    EXPECT_FALSE(g.screen().isGamePlay);
    EXPECT_FALSE(g.manager().tutoVideo);
}

// One call of CaptionsAt: the position, both flags as they go in, and both flags as they must come
// out.
struct CaptionCase {
    long long positionMs;
    bool groupBefore, swipeBefore;
    bool group, swipe;
};

// gtest finds this overload by the argument's type and uses it in failure messages, where it would
// otherwise print the raw bytes of the struct.
void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << "at " << c.positionMs << " ms, before: group " << (c.groupBefore ? "on" : "off") << ", swipe "
         << (c.swipeBefore ? "on" : "off");
}

class Captions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, FollowThePlaybackPosition) {
    const CaptionCase c = GetParam();
    bool group = c.groupBefore;
    bool swipe = c.swipeBefore;
    // The flags are passed in and changed in place. Between two switching points they are left
    // alone, so the result depends on the state before as well as on the position.
    TutorialVideoScreen::CaptionsAt(c.positionMs, group, swipe);
    EXPECT_EQ(group, c.group);
    EXPECT_EQ(swipe, c.swipe);
}

// The group caption goes on at 7200 and off at 10100, the swipe caption on at 11600 and off at
// 14000. The rows at 9000 and 13000 lie between those switches: a flag that goes in on must come
// out on.
INSTANTIATE_TEST_SUITE_P(Positions, Captions,
                         ::testing::Values(CaptionCase{7200, false, false, true, false},
                                           CaptionCase{9000, true, false, true, false},  // keeps its state
                                           CaptionCase{10100, true, false, false, false},
                                           CaptionCase{11600, false, false, false, true},
                                           CaptionCase{13000, false, true, false, true},
                                           CaptionCase{14000, false, true, false, false}));

TEST(TutorialVideo, ThePlayingVideoShowsAndHidesTheCaptionsOnTime) {
    MainScreenGame g;
    ASSERT_TRUE(g.TapElement("TutorialVideoButton"));
    TutorialVideoScreen* video = Video(g);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(video->player(), nullptr);
    ASSERT_FALSE(video->player()->failed()) << "content/Video/intro.webm must be shipped";
    // Waits for the player's own position, not for a number of frames, and gives up with false
    // after 1200 frames (20 s). Playback only moves forward here, so the targets must be asked for
    // in rising order.
    const auto runTo = [&](long long ms) {
        return g.RunUntil([&] { return video->player()->positionMs() >= ms; }, 20 * 60);
    };
    // The video has to outlast the last target of 14000 ms, so that the swipe caption goes because
    // of its time and not because playback ended.
    EXPECT_GE(video->player()->durationMs(), 15000);
    ASSERT_TRUE(runTo(6900));
    EXPECT_FALSE(Shown(g, "GroupCaption"));
    ASSERT_TRUE(runTo(7200));
    EXPECT_TRUE(Shown(g, "GroupCaption"));
    ASSERT_TRUE(runTo(10100));
    EXPECT_FALSE(Shown(g, "GroupCaption"));
    ASSERT_TRUE(runTo(11600));
    EXPECT_TRUE(Shown(g, "SwipeCaption"));
    ASSERT_TRUE(runTo(14000));
    // One more frame gives the screen a chance to act on the position just reached before the
    // caption is looked at.
    g.game().Step();
    EXPECT_FALSE(Shown(g, "SwipeCaption"));
}

TEST(TutorialVideo, AResizeWhileItPlaysRefitsTheSurface) {
    MainScreenGame g;
    ASSERT_TRUE(g.TapElement("TutorialVideoButton"));
    TutorialVideoScreen* video = Video(g);
    ASSERT_NE(video, nullptr);
    auto* surface = video->videoSurface.get()->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(video->screenWidth, 1080);
    EXPECT_FLOAT_EQ(surface->sizeDelta.x, 1080.0f);

    // Turned to landscape: the video now fits the height.
    static_cast<engine::NullRenderBackend*>(g.rt().renderBackend())->Resize(1920, 1080);
    // The new size reaches the video screen while frames run, so the surface is compared only
    // after stepping.
    g.game().Step(2);
    EXPECT_EQ(video->screenWidth, g.rt().screenWidth());
    EXPECT_EQ(video->screenHeight, g.rt().screenHeight());
    // The canvas stays 1080 units wide whatever the screen, and its height follows the aspect
    // ratio. A 1920 by 1080 screen gives 1080 * 1080 / 1920 = 607.5 units, well under the 1920 cap
    // used below, so the surface must be 607.5 high.
    const float canvasHeight = 1080.0f * static_cast<float>(g.rt().screenHeight()) / static_cast<float>(g.rt().screenWidth());
    EXPECT_NEAR(surface->sizeDelta.y, std::min(canvasHeight, 1920.0f), 0.5f);
    EXPECT_LE(surface->sizeDelta.y, canvasHeight + 0.5f);
}

TEST(TutorialVideo, AMissingFileLeavesTheCaptionsHiddenAndSkipStillWorks) {
    MainScreenGame g(FirstRun());
    // The template reads its file when it starts: point the first one made at nothing.
    g.game().Step();
    // Five seconds are enough to get past the splash of about three; the limit turns a video that
    // never comes into a failure instead of an endless loop.
    ASSERT_TRUE(g.game().RunUntil([&] { return Video(g) != nullptr; }, 5 * 60));
    g.game().Step();
    TutorialVideoScreen* video = Video(g);
    ASSERT_NE(video->player(), nullptr);
    // Opening a missing file replaces the good one in the running player. It must report both
    // failed and AtEnd, so that code waiting for the end of the video is not left waiting.
    video->player()->Open("Video/not_there.webm");
    EXPECT_TRUE(video->player()->failed());
    EXPECT_EQ(video->player()->state(), platform::VideoPlayer::State::AtEnd);
    // Twelve seconds go past 7.2 s and 11.6 s, when the captions would appear if they followed the
    // clock instead of the player.
    g.game().Step(12 * 60);
    EXPECT_FALSE(Shown(g, "GroupCaption"));
    EXPECT_FALSE(Shown(g, "SwipeCaption"));
    ASSERT_TRUE(g.TapElement("VideoSkipButton"));
    g.game().Step(2);
    EXPECT_EQ(g.prefs().GetInt("firstTime"), 1);
    EXPECT_TRUE(g.screen().isGamePlay);
}

/// The frame clock's player standing in for a browser, which shows its video element beneath the
/// canvas at the place the game gives it.
class BeneathCanvasPlayer : public platform::HeadlessVideoPlayer {
public:
    using HeadlessVideoPlayer::HeadlessVideoPlayer;
    // Tells the video screen that the picture lies under the canvas, so it has to leave a
    // see-through rectangle there instead of drawing frames.
    bool drawnBeneathCanvas() const override { return true; }
    // Only visible placements are kept, so a later call that hides the video does not wipe the
    // last place it was shown at.
    void SetScreenRect(float x, float y, float width, float height, bool visible) override {
        if (visible) *placed = {x, y, width, height};
    }
    // Points at the factory's rectangle and is not owned. It must be set before the first visible
    // placement, which writes through it unchecked.
    engine::Rect* placed = nullptr;
};

// Hands out players that all report into one rectangle of the factory, so the test can read the
// placement without reaching into the player.
class BeneathCanvasPlayers : public platform::VideoPlayerFactory {
public:
    explicit BeneathCanvasPlayers(const platform::ContentStore& content) : content_(content) {}
    std::unique_ptr<platform::VideoPlayer> Create() override {
        auto player = std::make_unique<BeneathCanvasPlayer>(content_);
        player->placed = &placed;
        return player;
    }
    engine::Rect placed;

private:
    // Held by reference for the players made later, so the content store has to outlive the
    // factory.
    const platform::ContentStore& content_;
};

/// The draw list's see-through rectangles, and where the group caption's text is drawn in it.
struct SeenThrough {
    std::vector<engine::Rect> holes;
    // SIZE_MAX stands for not found. It also lets std::min take the first real index without a
    // special case.
    std::size_t firstHole = SIZE_MAX;
    std::size_t caption = SIZE_MAX;
};

// Makes texts comparable whatever their line breaks: "swipe to\nmove" and "swipe to move" both
// become "swipetomove".
std::string Squeezed(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// Indices in the draw list are the drawing order, so a higher one lies on top: a hole at 4 and a
// caption at 9 mean that the caption covers the hole. Callers that pass an empty caption use only
// the holes.
SeenThrough LookAtLastFrame(MainScreenGame& g, const std::string& captionText) {
    SeenThrough seen;
    const auto& entries = g.rt().lastDrawList().entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const auto* rect = std::get_if<engine::RectDraw>(&entries[i].item); rect && rect->seeThrough) {
            seen.holes.push_back(rect->rect);
            seen.firstHole = std::min(seen.firstHole, i);
        }
        // The label may break the caption into lines of its own.
        if (const auto* text = std::get_if<engine::TextDraw>(&entries[i].item); text && Squeezed(text->text) == Squeezed(captionText)) {
            seen.caption = i;
        }
    }
    return seen;
}

TEST(TutorialVideo, APlayerThatShowsTheVideoBeneathTheCanvasIsSeenThroughTheSurfaceUnderTheCaption) {
    MainScreenGame g;
    BeneathCanvasPlayers players(*platform::PlatformServices::Current().content);
    platform::VideoPlayerFactory* own = platform::PlatformServices::Current().video;
    // The factory is swapped just for the tap, during which the video screen gets its player.
    // Putting the usual one back means that the second video further down draws its own picture.
    platform::PlatformServices::Current().video = &players;
    ASSERT_TRUE(g.TapElement("TutorialVideoButton"));
    platform::PlatformServices::Current().video = own;
    TutorialVideoScreen* video = Video(g);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(g.RunUntil([&] { return video->player()->positionMs() >= 7200; }, 20 * 60));
    // The caption must also have been drawn, not just switched on, before the draw list is read.
    g.game().Step();
    ASSERT_TRUE(Shown(g, "GroupCaption"));
    const SeenThrough seen = LookAtLastFrame(g, video->groupText.get()->text);
    ASSERT_EQ(seen.holes.size(), 1u);
    // The hole is where the platform was told to show the video, and the caption is drawn over it.
    EXPECT_NEAR(seen.holes[0].x, players.placed.x, 0.5f);
    EXPECT_NEAR(seen.holes[0].y, players.placed.y, 0.5f);
    EXPECT_NEAR(seen.holes[0].width, players.placed.width, 0.5f);
    EXPECT_NEAR(seen.holes[0].height, players.placed.height, 0.5f);
    // Two empty rectangles would agree in all the checks above, so the hole must have a real width
    // as well.
    EXPECT_GT(seen.holes[0].width, 0.0f);
    // Needed before the comparison: a caption that was not found is SIZE_MAX, which is greater
    // than any hole's index and would pass.
    ASSERT_NE(seen.caption, SIZE_MAX);
    EXPECT_GT(seen.caption, seen.firstHole);

    // Closed, nothing is left see-through; and a player that draws its own picture never leaves a hole.
    ASSERT_TRUE(g.TapElement("VideoBackButton"));
    g.game().Step(2);
    EXPECT_TRUE(LookAtLastFrame(g, "").holes.empty());
    ASSERT_TRUE(g.TapElement("TutorialVideoButton"));
    g.game().Step(2);
    ASSERT_NE(Video(g), nullptr);
    EXPECT_TRUE(LookAtLastFrame(g, "").holes.empty());
}

} // namespace

namespace {

// Looks at what was drawn and not at which objects exist, so a splash that flashes up for a single
// frame is caught too. The rfind from position 0 matches only names that begin with the folder.
bool DrawsASplashPicture(engine::Runtime& rt) {
    for (const engine::DrawList::Entry& entry : rt.lastDrawList().entries()) {
        if (const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item); sprite && sprite->image.rfind("Splash/", 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(SplashAtStart, AStartPastTheSplashNeverDrawsItAndTheSplashStillDrawsOnARealStart) {
    struct Case {
        const char* what;
        bool introduction;
        bool drawn;
    };
    // The second case guards the first: if the picture names changed and the search found nothing,
    // the run with the splash would fail.
    for (const Case& c : {Case{"past the splash (--no-intro)", false, false}, Case{"with the splash", true, true}}) {
        SCOPED_TRACE(c.what);
        testsupport::GameFixture::Setup setup;
        setup.introduction = c.introduction;
        testsupport::GameFixture game(setup);
        // Every frame from the very first, through the main screen's opening and well past it.
        bool drawn = false;
        // Stops at the first splash picture; without one it watches 60 frames, or one second.
        for (int frame = 0; frame < 60 && !drawn; ++frame) {
            game.Step();
            drawn = DrawsASplashPicture(game.runtime());
        }
        EXPECT_EQ(drawn, c.drawn);
        if (!c.introduction) {
            ASSERT_NE(GameManagerSingleton::instance, nullptr);
            EXPECT_FALSE(GameManagerSingleton::instance->splashScreen) << "the splash still ends at once";
            EXPECT_EQ(game.runtime().FindComponent<CustomSplash>(), nullptr);
        }
    }
}

TEST(SplashAtStart, TheMainScreenReopenedLaterNeverDrawsTheSplash) {
    testsupport::GameFixture::Setup setup;
    setup.introduction = true;
    testsupport::GameFixture game(setup);
    for (int frame = 0; frame < 600; ++frame) {
        game.Step();
        // The manager may not exist yet in the first frames, hence the null check. The 600 frames
        // are ten seconds, far more than the splash lasts.
        if (GameManagerSingleton::instance && !GameManagerSingleton::instance->splashScreen) break;
    }
    ASSERT_NE(GameManagerSingleton::instance, nullptr);
    // The loop also ends by running out of frames, and only this check tells that from a splash
    // that really finished.
    ASSERT_FALSE(GameManagerSingleton::instance->splashScreen) << "the splash of the start never ended";
    // As after a game: the main screen is opened again, and its prefab brings the splash anew.
    game.runtime().LoadScreen(kMainScreen);
    bool drawn = false;
    for (int frame = 0; frame < 30 && !drawn; ++frame) {
        game.Step();
        drawn = DrawsASplashPicture(game.runtime());
    }
    EXPECT_FALSE(drawn);
}
