// The screens the options and the menu open: about, learn, other games, the rating request and the
// partner campaign, with the addresses they hand to the device.
#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "frontend/about_menu.h"
#include "frontend/learn_menu.h"
#include "frontend/options_menu.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

namespace {

using flowtest::MainScreenGame;

// Escaping works on UTF-8 bytes, so ü becomes the two escapes %C3%BC. The plus must turn into %2B,
// as a bare one can be read as a space: "1+1 = 2" gives 1, %2B, 1, %20, %3D, %20, 2. Letters,
// digits and the dot stay as they are.
TEST(MyEscapeURL, SpacesBecomePercentTwentyAndPlusStaysAPlus) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"a b", "a%20b"},
        {"1+1 = 2", "1%2B1%20%3D%202"},
        {"Binwhirl v1.0", "Binwhirl%20v1.0"},
        {"ü?&", "%C3%BC%3F%26"},
    };
    for (const auto& c : cases) EXPECT_EQ(AboutMenu::MyEscapeURL(c.text), c.escaped) << c.text;
}

// The cast is unchecked and holds as long as the running test game has the null device installed.
// The current service is asked for on each call, so no reference to an earlier game's device is
// kept here.
platform::NullDeviceServices& Device() {
    return static_cast<platform::NullDeviceServices&>(*platform::PlatformServices::Current().device);
}

/// The menu with the options screen open, and a way to open the screens from it.
class FromOptions : public ::testing::Test {
protected:
    // Uses EXPECT since ASSERT contains a return and does not compile in a constructor. The test
    // body therefore still runs if the settings button could not be tapped.
    FromOptions() {
        g.game().Step(30);
        EXPECT_TRUE(g.TapElement("SettingsButton"));
        g.game().Step(5);
    }
    // Dereferences what it finds without a check; call it while the options screen exists.
    OptionsMenu& Options() { return *g.rt().FindWithTag(OptionsMenu::kTag)->GetComponent<OptionsMenu>(); }
    // An object already marked for destruction counts as closed even if the runtime can still find
    // it. Null thus means absent, going away or without the wanted component.
    template <typename T>
    T* Open(const char* name) {
        engine::GameObject* o = g.rt().Find(name);
        return o && !o->destroyRequested() ? o->GetComponent<T>() : nullptr;
    }
    // Three frames let the tapped button's effect happen before the test looks. A failed tap ends
    // this helper but not the test that called it.
    void TapAndStep(const char* name) {
        ASSERT_TRUE(g.TapElement(name)) << name;
        g.game().Step(3);
    }
    MainScreenGame g;
};

TEST_F(FromOptions, AboutShowsTheVersionAndWritesToUsWithAnEmptySubjectAndBody) {
    TapAndStep("AboutButton");
    AboutMenu* about = Open<AboutMenu>("AboutMenu");
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(Options().isDrawing()) << "the options screen is hidden under it";
    EXPECT_EQ(about->title->text, "Binwhirl " + Device().ApplicationVersion());
    EXPECT_EQ(about->contact->text, "Questions or ideas? Write to us!");
    TapAndStep("EmailButton");
    // A reference to the device's record, not a copy: it would show a later address once another
    // one is opened.
    const std::string& address = Device().lastAddress;
    // Just the two ends are compared, which leaves the recipient open. Both parameters must be
    // present even though they are empty.
    EXPECT_TRUE(address.starts_with("mailto:")) << address;
    EXPECT_TRUE(address.ends_with("?subject=&body=")) << address;
    TapAndStep("AboutBackButton");
    EXPECT_EQ(Open<AboutMenu>("AboutMenu"), nullptr);
    EXPECT_TRUE(Options().isDrawing());
}

TEST_F(FromOptions, TheBackKeyClosesTheInformationScreenBeforeTheOptions) {
    TapAndStep("LearnButton");
    ASSERT_NE(Open<LearnMenu>("LearnMenu"), nullptr);
    g.game().Back();
    g.game().Step(2);
    EXPECT_EQ(Open<LearnMenu>("LearnMenu"), nullptr);
    // The tag is looked up first because Options() would dereference null if the key had closed
    // both screens.
    ASSERT_NE(g.rt().FindWithTag(OptionsMenu::kTag), nullptr) << "one key, one screen";
    EXPECT_TRUE(Options().isDrawing());
}

TEST_F(FromOptions, LearnPagesWrapAtBothEnds) {
    TapAndStep("LearnButton");
    LearnMenu* learn = Open<LearnMenu>("LearnMenu");
    ASSERT_NE(learn, nullptr);
    // Fatal, because pages[5] is read below. With six pages the index runs from 0 to 5, so left
    // from 0 gives 5 and right from 5 gives 0.
    ASSERT_EQ(learn->pages.size(), 6u);
    EXPECT_TRUE(learn->text1->gameObject().activeSelf());
    EXPECT_FALSE(learn->garbageText->gameObject().activeSelf());

    TapAndStep("LearnLeftArrow");
    EXPECT_EQ(learn->index, 5) << "left on the first page shows the last";
    EXPECT_EQ(learn->pageImage->spritePath(), learn->pages[5]);
    EXPECT_FALSE(learn->text1->gameObject().activeSelf());
    EXPECT_TRUE(learn->garbageText->gameObject().activeSelf());
    EXPECT_EQ(learn->garbageText->text, "Yellow bin: plastic and metal such as bottles, cans and tins.");

    TapAndStep("LearnRightArrow");
    EXPECT_EQ(learn->index, 0) << "right on the last page shows the first";
    TapAndStep("LearnRightArrow");
    EXPECT_EQ(learn->index, 1);
    EXPECT_TRUE(learn->text2->gameObject().activeSelf());
    EXPECT_FALSE(learn->text1->gameObject().activeSelf());
    // Third step right after the wrap: the index has gone 5, 0, 1 and is now 2. Pages 0 and 1 have
    // text objects of their own, while pages 2 and 5 share garbageText, so its wording and colour
    // must be set anew for the page.
    TapAndStep("LearnRightArrow");
    EXPECT_EQ(learn->garbageText->text, "Red bin: organic waste such as fruit, cores, eggshells and leftover food.");
    EXPECT_EQ(learn->garbageText->color, (engine::Color{250.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f}));
}

TEST_F(FromOptions, SocialButtonsOpenTheStudiosPages) {
    TapAndStep("FacebookButton");
    // Each button opens its own setting of content/Settings.json.
    EXPECT_EQ(Device().lastAddress, "https://binwhirl.example/social/facebook");
    TapAndStep("InstagramButton");
    EXPECT_EQ(Device().lastAddress, "https://binwhirl.example/social/instagram");
    EXPECT_FALSE(Options().playMoreButton->activeSelf()) << "the more-games button is hidden here";
}

TEST(RatePopup, ShowsOnceAfterProIsOpenAndRatesInTheStore) {
    // The settings are written before the boot because the menu decides about the popup while it
    // starts: pro is open and the request has not been shown yet.
    MainScreenGame g({.beforeBoot = [](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
        prefs.SetInt(ConstVars::kRatePopupDismiss, 0);
    }});
    g.game().Step(30);
    ASSERT_NE(g.rt().Find("RatePopup"), nullptr);
    // Already 1 before a button is touched: showing the popup is what uses it up, not the player's
    // answer.
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kRatePopupDismiss), 1);
    ASSERT_TRUE(g.TapElement("RateButton"));
    g.game().Step(3);
    EXPECT_EQ(g.rt().Find("RatePopup"), nullptr);
    EXPECT_TRUE(Device().lastAddress.starts_with("https://")) << Device().lastAddress;
    // Asks for the popup directly, without a restart; the stored mark alone must keep it away.
    g.screen().rateAppPopup();
    g.game().Step(3);
    EXPECT_EQ(g.rt().Find("RatePopup"), nullptr) << "asked once only";
}

TEST(MenuButtons, EcoAndMoreGamesOpenTheirScreens) {
    MainScreenGame g;
    g.game().Step(30);
    ASSERT_TRUE(g.TapElement("EcoButton"));
    g.game().Step(3);
    ASSERT_NE(g.rt().Find("VuzUruPopup"), nullptr);
    ASSERT_TRUE(g.TapElement("CampaignButton"));
    g.game().Step(3);
    EXPECT_NE(g.rt().Find("VuzUruPopup"), nullptr) << "the popup stays while the site opens";
    EXPECT_TRUE(Device().lastAddress.starts_with("https://")) << Device().lastAddress;
    // The popup was left open by the campaign button, so the back key has something to close here.
    g.game().Back();
    g.game().Step(2);
    EXPECT_EQ(g.rt().Find("VuzUruPopup"), nullptr);

    // Calls the handler itself instead of tapping a button; the rest goes through the screen it
    // opens.
    g.screen().moreButtonPressed();
    g.game().Step(3);
    ASSERT_NE(g.rt().FindWithTag("OtherGamesMenu"), nullptr);
    ASSERT_TRUE(g.TapElement("OtherGameButton"));
    g.game().Step(3);
    EXPECT_TRUE(Device().lastAddress.find("store") != std::string::npos) << Device().lastAddress;
    ASSERT_TRUE(g.TapElement("OtherGamesBackButton"));
    g.game().Step(2);
    EXPECT_EQ(g.rt().FindWithTag("OtherGamesMenu"), nullptr);
}

} // namespace
