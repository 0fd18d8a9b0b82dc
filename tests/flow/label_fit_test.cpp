// Every label of every screen, in every shipped language, as it goes to the screen: its text stays
// inside its rectangle, breaks only between words, and keeps clear of the icons beside it.
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_text.h"
#include "catalogue/create_profile.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "flow/pause_hold.h"
#include "flow/screen_setup.h"
#include "hud/eco_text_script.h"
#include "hud/hud_controller.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/storage/preference_store.h"
#include "progression/daily_popup.h"
#include "progression/gift_dumpster.h"
#include "progression/reward_prefabs.h"
#include "progression/timed_gift_controller.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using flowtest::MainScreenGame;

/// Icons drawn into a button's own picture, beside the place of its label: their boxes (stroke
/// included) in the picture's own units, out of the picture's size.
struct DrawnInIcon {
    const char* picture;
    engine::Rect box;
    engine::Vector2 pictureSize;
};

engine::Rect Circle(float cx, float cy, float radius) { return {cx - radius, cy - radius, 2 * radius, 2 * radius}; }

const DrawnInIcon kDrawnInIcons[] = {
    {"GameOver/retry_button", Circle(92, 89, 62.5f), {640, 190}},
    {"GameOver/video_button", Circle(86, 84, 56.5f), {520, 180}},
    {"GameOver/level_button_basic", Circle(82, 79, 52.5f), {480, 170}},
    {"GameOver/level_button_pro", Circle(82, 79, 52.5f), {480, 170}},
    {"GameOver/level_button_master", Circle(82, 79, 52.5f), {480, 170}},
    {"GameOver/level_button_easy", Circle(82, 79, 52.5f), {480, 170}},
    {"Pause/resume_button", Circle(92, 86, 60.5f), {560, 186}},
    {"Pause/menu_button", Circle(92, 86, 60.5f), {560, 186}},
    {"Menu/play_button", Circle(112, 111, 81.0f), {560, 240}},
    {"Menu/coin_counter", Circle(56, 61.6f, 50.4f), {334, 120}},
    {"Menu/free_tag", Circle(210, 50, 10.0f), {244, 100}},
    {"Hud/best_badge", Circle(74, 60, 48.5f), {340, 120}},
    {"Hud/timer_badge", Circle(54, 50, 36.5f), {280, 110}},
    {"Hud/popup_coin", Circle(50, 49.5f, 47.0f), {260, 110}},
    {"Rewards/open_button", Circle(80, 79, 52.5f), {420, 170}},
    {"Rewards/gift_button", Circle(80, 79, 52.5f), {420, 170}},
    {"Rewards/coin_video_button", Circle(80, 79, 52.5f), {440, 170}},
    {"Rewards/coin_video_button", Circle(384, 79, 32.0f), {440, 170}},
};

// Layouts land on fractions of a pixel; what matters is a visible overlap.
constexpr float kTolerance = 1.0f;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > kTolerance && down > kTolerance;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

/// Words separated by any run of spaces and line breaks, one space between them.
std::string Words(const std::string& text) {
    std::string words;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) words += (words.empty() ? "" : " ") + word;
    return words;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "[" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
        << std::lround(r.height) << "]";
    return out.str();
}

/// A text as the backend puts it on the screen: its lines and the box they cover.
struct DrawnText {
    std::vector<std::string> lines;
    engine::Rect box;
    bool wordCut = false;
};

/// Lines come from the draw when it carries them. A draw that asks the backend to wrap is wrapped
/// as the font library does it: at spaces while it can, and inside a word wider than the box.
DrawnText LayOutAsDrawn(engine::TextMeasurer& measure, const engine::TextDraw& draw) {
    DrawnText drawn;
    const int size = std::max(1, static_cast<int>(std::lround(draw.pixelSize)));
    const float width = std::max(static_cast<float>(size), std::floor(draw.rect.width));
    for (const std::string& paragraph : Split(draw.text, '\n')) {
        if (!draw.wrap) {
            drawn.lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : Split(paragraph, ' ')) {
            if (measure.LineSize(draw.font, size, word).x > width) drawn.wordCut = true;
            const std::string longer = line.empty() ? word : line + ' ' + word;
            if (!line.empty() && measure.LineSize(draw.font, size, longer).x > width) {
                drawn.lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        drawn.lines.push_back(line);
    }
    const engine::Vector2 block = measure.BlockSize(draw.font, size, drawn.lines);
    // A word cut into pieces is as wide as the box at most, but it is cut; the box stays honest.
    const float across = drawn.wordCut ? std::min(block.x, width) : block.x;
    const float down = block.y;
    const engine::Rect& r = draw.rect;
    float x = r.x;
    if (draw.horizontal == engine::HorizontalAlign::Center) x += (r.width - across) * 0.5f;
    if (draw.horizontal == engine::HorizontalAlign::Right) x += r.width - across;
    float y = r.y;
    if (draw.vertical == engine::VerticalAlign::Middle) y += (r.height - down) * 0.5f;
    if (draw.vertical == engine::VerticalAlign::Bottom) y += r.height - down;
    drawn.box = {x, y, across, down};
    return drawn;
}

/// The icons a label on this canvas layer must keep clear of: every picture but its grounds (one
/// at least as wide and as tall as the label's rectangle: a button, a ribbon, a panel), and the
/// icons drawn into its grounds.
std::vector<engine::Rect> IconsAround(const engine::DrawList& list, int layer, const engine::Rect& labelRect) {
    std::vector<engine::Rect> icons;
    for (const auto& entry : list.entries()) {
        const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item);
        if (!sprite || entry.layer != layer || sprite->tint.a <= 0.0f) continue;
        const bool ground = sprite->rect.width + kTolerance >= labelRect.width &&
                            sprite->rect.height + kTolerance >= labelRect.height;
        if (!ground) {
            icons.push_back(sprite->rect);
            continue;
        }
        for (const DrawnInIcon& icon : kDrawnInIcons) {
            if (sprite->image.substr(0, sprite->image.rfind('.')) != icon.picture) continue;
            const float sx = sprite->rect.width / icon.pictureSize.x;
            const float sy = sprite->rect.height / icon.pictureSize.y;
            const float x = sprite->flipX ? icon.pictureSize.x - icon.box.x - icon.box.width : icon.box.x;
            icons.push_back({sprite->rect.x + x * sx, sprite->rect.y + icon.box.y * sy, icon.box.width * sx,
                             icon.box.height * sy});
        }
    }
    return icons;
}

/// The pictures a label sits on: at least as large as its rectangle, and under its middle. A picture
/// that keeps its own shape may be drawn narrower than the element that holds it.
std::vector<engine::Rect> GroundsUnder(const engine::DrawList& list, int layer, const engine::Rect& labelRect) {
    std::vector<engine::Rect> grounds;
    const engine::Vector2 middle = labelRect.Center();
    for (const auto& entry : list.entries()) {
        const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item);
        if (!sprite || entry.layer != layer || sprite->tint.a <= 0.0f || sprite->rotation != 0.0f) continue;
        const engine::Rect& r = sprite->rect;
        const bool ground = r.width + kTolerance >= labelRect.width && r.height + kTolerance >= labelRect.height;
        if (ground && middle.x >= r.x && middle.x <= r.x + r.width && middle.y >= r.y && middle.y <= r.y + r.height) {
            grounds.push_back(r);
        }
    }
    return grounds;
}

/// Text that reaches to the edge of an icon reads as touching it: keep a tenth of the type's size free.
engine::Rect WithClearance(engine::Rect icon, float pixelSize) {
    const float gap = 0.1f * pixelSize;
    return {icon.x - gap, icon.y - gap, icon.width + 2 * gap, icon.height + 2 * gap};
}

/// What is wrong with the labels drawn in the last frame, one line each.
std::vector<std::string> LabelFaults(MainScreenGame& g, const std::string& where) {
    std::set<std::string> labelTexts;
    for (const auto& object : g.rt().objects()) {
        const auto* label = object->GetComponent<engine::UIText>();
        if (label && object->activeInHierarchy()) labelTexts.insert(Words(label->text));
    }
    std::vector<std::string> faults;
    const engine::DrawList& list = g.rt().lastDrawList();
    for (const auto& entry : list.entries()) {
        const auto* draw = std::get_if<engine::TextDraw>(&entry.item);
        if (!draw) continue;
        const DrawnText drawn = LayOutAsDrawn(g.game().textMeasurer(), *draw);
        const std::string name = where + ": \"" + Words(draw->text) + "\" ";
        if (drawn.wordCut || !labelTexts.count(Words(draw->text))) {
            std::string lines;
            for (const std::string& line : drawn.lines) lines += "|" + line;
            faults.push_back(name + "breaks inside a word: " + lines + "|");
        }
        if (!Inside(drawn.box, draw->rect)) {
            faults.push_back(name + "drawn " + Describe(drawn.box) + " outside its rectangle " + Describe(draw->rect));
        }
        for (const engine::Rect& ground : GroundsUnder(list, entry.layer, draw->rect)) {
            if (!Inside(drawn.box, ground)) {
                faults.push_back(name + "drawn " + Describe(drawn.box) + " past the picture it sits on " + Describe(ground));
            }
        }
        for (const engine::Rect& icon : IconsAround(list, entry.layer, draw->rect)) {
            if (Overlap(drawn.box, WithClearance(icon, draw->pixelSize))) {
                faults.push_back(name + "drawn " + Describe(drawn.box) + " over the icon " + Describe(icon));
            }
        }
    }
    return faults;
}

/// An overlay over the menu, reached from the one before it in the table by what a player (or, for
/// the daily day and the gift's prize, the game) does; false when it cannot be reached.
struct OverlayScene {
    const char* where;
    std::function<bool(MainScreenGame&)> reach;
};

CreateProfile* Wardrobe(MainScreenGame& g) {
    engine::GameObject* overlay = g.rt().FindWithTag("storeMenu");
    return overlay ? overlay->GetComponent<CreateProfile>() : nullptr;
}

/// Opens a wardrobe section at its first item, which is owned, and says so.
bool WardrobeSection(MainScreenGame& g, const char* tab, bool CreateProfile::*owned) {
    if (!Wardrobe(g) && !g.TapElement("OutfitButton")) return false;
    g.game().Step(30);
    if (!g.TapElement(tab)) return false;
    g.game().Step(30);
    CreateProfile* wardrobe = Wardrobe(g);
    return wardrobe && wardrobe->index == 1 && wardrobe->*owned;
}

/// The next item of the open section, which is locked.
bool NextItemLocked(MainScreenGame& g, bool CreateProfile::*owned) {
    CreateProfile* wardrobe = Wardrobe(g);
    if (!wardrobe) return false;
    wardrobe->OnSwipeComplete(CreateProfile::kOpeningStepDrag);
    g.game().Step(30);
    return wardrobe->index == 2 && !(wardrobe->*owned);
}

/// A day counted with this streak, as the daily check shows it; the shown panel says which it is.
bool DailyDay(MainScreenGame& g, int streak, bool costume) {
    if (engine::GameObject* open = g.rt().Find("DailyPopup")) open->GetComponent<DailyPopup>()->backButtonPressed();
    if (CreateProfile* wardrobe = Wardrobe(g)) wardrobe->backButtonPressed();
    g.game().Step(5);
    g.prefs().SetInt(ConstVars::kConsecutiveDays, streak);
    engine::GameObject* popup = g.rt().Instantiate(kDailyPopupPrefab);
    if (!popup) return false;
    auto* daily = popup->GetComponent<DailyPopup>();
    daily->configureDailyPopup();
    g.game().Step(60);
    const engine::ObjectHandle& shown = costume ? daily->costumePopup : daily->moneyPopup;
    return shown && shown->activeInHierarchy();
}

GiftDumpster* GiftScreen(MainScreenGame& g) {
    engine::GameObject* screen = g.rt().Find("GiftDumpster");
    return screen ? screen->GetComponent<GiftDumpster>() : nullptr;
}

/// The gift screen opened from the menu with a gift ready.
bool GiftClosed(MainScreenGame& g) {
    if (engine::GameObject* open = g.rt().Find("DailyPopup")) open->GetComponent<DailyPopup>()->backButtonPressed();
    if (GiftDumpster* open = GiftScreen(g)) open->backButtonPressed();
    g.game().Step(5);
    g.prefs().SetInt(TimedGiftController::kGiftActiveKey, 1);
    g.screen().giftButtonPressed();
    g.game().Step(30);
    return GiftScreen(g) && GiftScreen(g)->openButtonActive;
}

/// The gift opened with the prize of this gift costume, or coins with none.
bool GiftOpen(MainScreenGame& g, std::optional<int> costume) {
    if (!GiftClosed(g)) return false;
    GiftDumpster& gift = *GiftScreen(g);
    gift.drawPrize = [costume](engine::Random&, const std::vector<CostumeModel>& costumes) -> std::optional<CostumeModel> {
        for (const CostumeModel& record : costumes) {
            if (costume && record.id == *costume) return record;
        }
        return std::nullopt;
    };
    gift.buyButtonPressed();
    if (!g.RunUntil([&] { return gift.priceClaimed; }, 180)) return false;
    g.game().Step(30);
    return gift.model.has_value() == costume.has_value();
}

const OverlayScene kOverlayScenes[] = {
    {"wardrobe costumes, owned", [](MainScreenGame& g) { return WardrobeSection(g, "CostumesTabButton", &CreateProfile::isUnlocked); }},
    {"wardrobe costumes, locked", [](MainScreenGame& g) { return NextItemLocked(g, &CreateProfile::isUnlocked); }},
    {"wardrobe worlds, owned", [](MainScreenGame& g) { return WardrobeSection(g, "WorldsTabButton", &CreateProfile::isWorldUnlocked); }},
    {"wardrobe worlds, locked", [](MainScreenGame& g) { return NextItemLocked(g, &CreateProfile::isWorldUnlocked); }},
    {"wardrobe power-ups, owned",
     [](MainScreenGame& g) { return WardrobeSection(g, "PowerupsTabButton", &CreateProfile::isPowerupUnlocked); }},
    {"wardrobe power-ups, locked", [](MainScreenGame& g) { return NextItemLocked(g, &CreateProfile::isPowerupUnlocked); }},
    {"daily coins", [](MainScreenGame& g) { return DailyDay(g, 2, false); }},
    {"daily costume", [](MainScreenGame& g) { return DailyDay(g, 3, true); }},
    {"gift dumpster closed", GiftClosed},
    {"gift dumpster open, coins", [](MainScreenGame& g) { return GiftOpen(g, std::nullopt); }},
    {"gift dumpster open, a costume", [](MainScreenGame& g) { return GiftOpen(g, 25); }},
};

bool TapAndStep(MainScreenGame& g, const char* name, int frames = 10) {
    if (!g.TapElement(name)) return false;
    g.game().Step(frames);
    return true;
}

/// The options screen and what opens from it and from the menu beside it, for a player with pro
/// still locked: every mode of the chooser (two of them locked), about, each learn page, other games
/// and the partner campaign.
const OverlayScene kInformationScenes[] = {
    {"options, basic", [](MainScreenGame& g) { return TapAndStep(g, "SettingsButton", 30); }},
    {"options, pro locked", [](MainScreenGame& g) { return TapAndStep(g, "RightArrow"); }},
    {"options, master locked", [](MainScreenGame& g) { return TapAndStep(g, "RightArrow"); }},
    {"options, apprentice", [](MainScreenGame& g) { return TapAndStep(g, "RightArrow"); }},
    {"about", [](MainScreenGame& g) { return TapAndStep(g, "AboutButton", 30); }},
    {"learn page 1", [](MainScreenGame& g) { return TapAndStep(g, "AboutBackButton") && TapAndStep(g, "LearnButton", 30); }},
    {"learn page 2", [](MainScreenGame& g) { return TapAndStep(g, "LearnRightArrow"); }},
    {"learn page 3", [](MainScreenGame& g) { return TapAndStep(g, "LearnRightArrow"); }},
    {"learn page 4", [](MainScreenGame& g) { return TapAndStep(g, "LearnRightArrow"); }},
    {"learn page 5", [](MainScreenGame& g) { return TapAndStep(g, "LearnRightArrow"); }},
    {"learn page 6", [](MainScreenGame& g) { return TapAndStep(g, "LearnRightArrow"); }},
    {"partner campaign",
     [](MainScreenGame& g) {
         return TapAndStep(g, "LearnBackButton") && TapAndStep(g, "OptionsBackButton", 30) && TapAndStep(g, "EcoButton", 30);
     }},
    {"other games",
     [](MainScreenGame& g) {
         if (!TapAndStep(g, "PartnerCloseButton", 30)) return false;
         g.screen().moreButtonPressed();
         g.game().Step(30);
         return g.rt().FindWithTag("OtherGamesMenu") != nullptr;
     }},
};

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

struct LabelCase {
    const char* language;
    ScreenShape shape;
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.language << " at " << c.shape.name; }

class EveryLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(EveryLabel, FitsItsRectangleOnEveryScreenAndPopup) {
    const LabelCase& c = GetParam();
    const MainScreenGame::Options options{.width = c.shape.width, .height = c.shape.height, .language = c.language};
    std::vector<std::string> faults;
    auto check = [&](MainScreenGame& game, const std::string& where) {
        for (std::string& fault : LabelFaults(game, where)) faults.push_back(std::move(fault));
    };

    {
        MainScreenGame g(options);
        g.game().Step(120);
        check(g, "menu");

        ASSERT_TRUE(g.PressPlayAndWaitForPiece());
        check(g, "play");
        ASSERT_TRUE(g.TapElement("Pause"));
        g.game().Step(60);
        check(g, "pause");
        ASSERT_TRUE(g.TapElement("ResumeButton"));
        g.game().Step(10);
        check(g, "resume countdown");
        ASSERT_TRUE(g.RunUntil([&] { return g.rt().FindComponent<PauseHold>() == nullptr; }, 6 * 60));

        // A game of more than ten points ends: the continue offer first.
        ASSERT_FALSE(g.manager().gameOver);
        g.manager().score = 25;
        g.screen().TriggerGameOver(false);
        g.game().Step(90);
        check(g, "continue");
        ASSERT_TRUE(g.TapElement("NoThanksButton"));
        ASSERT_TRUE(g.WaitForGameOverPanel());
        g.game().Step(60);
        check(g, "game over");
        // Every mode of the level chooser, the locked ones with what they need.
        for (int press = 0; press < 4; ++press) {
            ASSERT_TRUE(g.TapElement("RightArrow"));
            g.game().Step(30);
            check(g, "game over, mode " + std::to_string(press + 2));
        }
    }
    {
        // The splash and the popups over a fresh game, before its pieces pile up.
        MainScreenGame g(options);
        ASSERT_TRUE(g.PressPlayAndWaitForPiece());
        HudController& hud = *g.rt().FindComponent<HudController>();
        std::set<std::string> cheers;
        for (int i = 0; i < 300 && cheers.size() < 7; ++i) {
            hud.ShowComboText();
            g.game().Step(2);
            const std::string shown = hud.ecoText->GetComponent<EcoTextScript>()->shownText();
            if (cheers.insert(shown).second) check(g, "splash " + shown);
        }
        EXPECT_EQ(cheers.size(), 7u) << "every cheer was shown";
        g.game().Step(100); // the splash goes
        hud.ShowComboBonus({0.0f, 0.0f, 0.0f}, 120);
        g.game().Step(15);
        check(g, "points popup");
        g.game().Step(100);
        hud.ShowCoinBonus({0.0f, 0.0f, 0.0f}, 25, 0.5f);
        g.game().Step(15);
        check(g, "coin popup");
    }
    {
        // The overlays of a player past the first bonus popup who owns the first power-up.
        MainScreenGame::Options overlays = options;
        overlays.beforeBoot = [](platform::PreferenceStore& prefs) {
            prefs.SetInt(TimedGiftController::kFirstBonusPopupKey, 1);
            prefs.SetInt(ConstVars::NumberedKey(ConstVars::kPowerupKey, 1), 1);
        };
        MainScreenGame g(overlays);
        g.game().Step(60);
        for (const OverlayScene& scene : kOverlayScenes) {
            ASSERT_TRUE(scene.reach(g)) << scene.where << " was not reached";
            check(g, scene.where);
        }
    }

    {
        MainScreenGame g(options);
        g.game().Step(60);
        for (const OverlayScene& scene : kInformationScenes) {
            ASSERT_TRUE(scene.reach(g)) << scene.where << " was not reached";
            check(g, scene.where);
        }
    }
    {
        // The rating request, shown once pro is open.
        MainScreenGame::Options rating = options;
        rating.beforeBoot = [](platform::PreferenceStore& prefs) {
            prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
            prefs.SetInt(ConstVars::kRatePopupDismiss, 0);
        };
        MainScreenGame g(rating);
        g.game().Step(60);
        ASSERT_NE(g.rt().Find("RatePopup"), nullptr);
        check(g, "rating request");
    }

    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels do not fit:" << report;
}

constexpr ScreenShape kTall{"1080x1920", 1080, 1920};
constexpr ScreenShape kLong{"1080x2340", 1080, 2340};

const LabelCase kLabelCases[] = {
    {"English", kTall}, {"Spanish", kTall}, {"French", kTall}, {"German", kTall}, {"Portuguese", kTall},
    {"English", kLong}, {"Spanish", kLong}, {"French", kLong}, {"German", kLong}, {"Portuguese", kLong},
};

INSTANTIATE_TEST_SUITE_P(Languages, EveryLabel, ::testing::ValuesIn(kLabelCases),
                         [](const ::testing::TestParamInfo<LabelCase>& param) {
                             return std::string(param.param.language) + "_" +
                                    (param.param.shape.height == kLong.height ? "Long" : "Tall");
                         });

} // namespace
