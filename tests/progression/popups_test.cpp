// The simple popups: the first bonus on the menu, the notice, and the coin prize that the back key
// leaves alone.
#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_popup_controller.h"
#include "progression/reward_popup_prefabs.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

namespace {

using flowtest::MainScreenGame;

// A popup that has been told to go can still be found by name, so a pending destroy request counts
// as closed.
bool Open(engine::Runtime& rt, const char* name) {
    engine::GameObject* popup = rt.Find(name);
    return popup && !popup->destroyRequested();
}

TEST(Popups, TheFirstBonusShowsOnTheMenuOnceAndTheBackKeyClosesIt) {
    // Three games played is what makes the first bonus due; it is stored before the boot so that
    // the menu finds it on arrival.
    MainScreenGame g({.beforeBoot = [](platform::PreferenceStore& prefs) { prefs.SetInt(ConstVars::kNumberOfPlays, 3); }});
    ASSERT_TRUE(g.RunUntil([&] { return Open(g.rt(), kCoinPopupPrefab); }, 300));
    // The flag is already stored while the popup is still up, so it does not depend on how or
    // whether the popup is closed.
    EXPECT_EQ(g.prefs().GetInt("firstBonusPopup"), 1);
    EXPECT_TRUE(g.rt().Find("GiftButton")->GetComponent<engine::UIButton>()->interactable);
    g.game().Step(30);
    g.game().Back();
    g.game().Step(2);
    EXPECT_FALSE(Open(g.rt(), kCoinPopupPrefab));
    EXPECT_NE(g.rt().Find("PlayButton"), nullptr) << "the back key closed the popup, nothing under it";
}

struct NoteCase {
    const char* name;
    bool byBackKey;
};

void PrintTo(const NoteCase& c, std::ostream* out) { *out << c.name; }

class NoticeClose : public ::testing::TestWithParam<NoteCase> {};

// Both ways must end in the same state; the parameter only picks the one used.
TEST_P(NoticeClose, ByItsButtonOrTheBackKey) {
    MainScreenGame g;
    ASSERT_NE(g.rt().Instantiate(kNotePopupPrefab), nullptr);
    g.game().Step(30);
    ASSERT_TRUE(Open(g.rt(), kNotePopupPrefab));
    if (GetParam().byBackKey) {
        g.game().Back();
    } else {
        ASSERT_TRUE(g.TapElement("OkButton"));
    }
    g.game().Step(2);
    EXPECT_FALSE(Open(g.rt(), kNotePopupPrefab));
}

// The lambda turns the case name into the test's suffix, which GoogleTest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, NoticeClose, ::testing::Values(NoteCase{"Button", false}, NoteCase{"BackKey", true}),
                         [](const ::testing::TestParamInfo<NoteCase>& param) { return std::string(param.param.name); });

TEST(Popups, TheCoinPrizePaysWhenItOpensAndOnlyItsButtonClosesIt) {
    MainScreenGame g;
    const int before = g.prefs().GetInt("ownedCoins");
    engine::GameObject* popup = g.rt().Instantiate(kCoinRewardPopupPrefab);
    ASSERT_NE(popup, nullptr);
    // The coins are paid inside this call, before a single frame runs. Closing the popup later
    // only removes it, so the balance must still be `before` + 50 at the end.
    popup->GetComponent<CoinPopupController>()->SetCoinBonus(50);
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), before + 50);
    g.game().Step(30);
    EXPECT_EQ(popup->GetComponent<CoinPopupController>()->title->text, "Bonus coins!");
    g.game().Back();
    g.game().Step(2);
    EXPECT_TRUE(Open(g.rt(), kCoinRewardPopupPrefab)) << "the back key does not dismiss a prize";
    ASSERT_TRUE(g.TapElement("OkButton"));
    g.game().Step(2);
    EXPECT_FALSE(Open(g.rt(), kCoinRewardPopupPrefab));
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), before + 50) << "paid once";
}

} // namespace
