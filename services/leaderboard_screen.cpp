/*
 * Fills the leaderboard screen from the running LocalGamesService. ShowBoard does the work: it
 * reads one mode's board, finds the player's best entry in it, then writes the rows, the tab
 * colours and the player's line; Start calls it with the level in shown_. DateText turns a stored
 * moment into a calendar date by integer arithmetic alone. Widgets are reached through handles and
 * skipped when a handle gives null.
 */
#include "services/leaderboard_screen.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/services/device_clock.h"
#include "platform/services/platform_services.h"
#include "services/local_games_service.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"

#include <cstdio>

namespace {

std::string Localized(const char* key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string(key);
}

constexpr engine::Color kChosenTab{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kOtherTab{0.72f, 0.72f, 0.78f, 1.0f};

} // namespace

std::string LeaderboardScreen::DateText(std::int64_t unixSeconds, int utcOffsetSeconds) {
    // Days to a civil date (proleptic Gregorian), so that no locale or time zone database is asked.
    std::int64_t days = (unixSeconds + utcOffsetSeconds) / 86400;
    // Division rounds towards zero, so a moment before 1970 that is not a whole day needs one day
    // less: -1 second gives 0, then -1, which is 1969-12-31.
    if ((unixSeconds + utcOffsetSeconds) % 86400 < 0) --days;
    // Counts from 1 March of year 0 instead of 1970-01-01, so that a leap day falls at the end of
    // a year. Day 0 becomes 719468: era 4, day 135080 of it, year 369, day 306 of that year, and
    // in the end 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0: day 306 gives (1530 + 2) / 153 = 10, which is January and so
    // belongs to the next calendar year.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[80];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day));
    return text;
}

void LeaderboardScreen::Start() { ShowBoard(shown_); }

void LeaderboardScreen::Update() {
    if (input().backPressed()) CloseButtonPressed();
}

void LeaderboardScreen::ShowBoard(int levelCode) {
    if (levelCode < 1 || levelCode > 3) return;
    shown_ = levelCode;
    LocalGamesService* service = LocalGamesService::Running();
    const LeaderboardBoard board = service ? service->Board(levelCode) : LeaderboardBoard{};
    const std::string player = service ? service->PlayerName() : std::string();
    const auto best = board.BestOf(player);
    // The present offset serves every row; without a clock the dates are in UTC.
    platform::DeviceClock* clock = platform::PlatformServices::Current().clock;
    const int offset = clock ? clock->Now().utcOffsetSeconds : 0;

    for (std::size_t i = 0; i < kRows; ++i) {
        Row& row = rows[i];
        const bool used = i < board.entries().size();
        if (engine::GameObject* o = row.object.get()) o->SetActive(used);
        if (!used) continue;
        const auto& entry = board.entries()[i];
        if (engine::UIText* t = row.place.get()) t->text = std::to_string(i + 1);
        if (engine::UIText* t = row.name.get()) t->text = entry.name;
        if (engine::UIText* t = row.score.get()) t->text = std::to_string(entry.score);
        if (engine::UIText* t = row.date.get()) t->text = DateText(entry.unixSeconds, offset);
        // Places count from 1 and rows from 0. A best place beyond kRows lights no row, but the
        // player's line still names it.
        if (engine::UIImage* h = row.highlight.get()) h->enabled = best && best->place == static_cast<int>(i + 1);
    }
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        if (engine::UIImage* tab = tabs[t].get()) tab->color = static_cast<int>(t + 1) == levelCode ? kChosenTab : kOtherTab;
    }
    if (engine::UIText* empty = emptyText.get()) empty->enabled = board.entries().empty();
    if (engine::UIText* line = playerLine.get()) {
        line->text = best ? Localized("board_your_rank") + " " + std::to_string(best->place) + "  \u00B7  " +
                                Localized("board_your_best") + " " + std::to_string(best->entry.score)
                          : Localized("board_no_score");
    }
}

void LeaderboardScreen::CloseButtonPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    gameObject().Destroy();
}
