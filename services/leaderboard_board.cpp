/*
 * Keeps a ranked list of at most kKept scores and turns it to and from JSON text. The list is in
 * RanksBefore order at all times: Add inserts at the right place and Parse refuses text that is
 * not sorted. Add's binary search and BestOf's first-match search both rely on that order.
 */
#include "services/leaderboard_board.h"

#include "services/player_name.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Higher scores come first, then earlier dates: 500 made at second 100 ranks before 500 made at
// second 200. With score and date both equal, neither ranks before the other, as the standard
// algorithms require.
bool RanksBefore(const LeaderboardBoard::Entry& a, const LeaderboardBoard::Entry& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.unixSeconds < b.unixSeconds;
}

} // namespace

bool LeaderboardBoard::Add(Entry entry) {
    // Parse refuses names that cleaning would change, so they are cleaned before they are stored.
    entry.name = PlayerName::Cleaned(entry.name);
    if (entry.score < 0) return false;
    // After every equal one: a score made at the same moment as another came later.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, RanksBefore);
    // On a full board of 20, a score that would land at index 20 ranks behind all of them and is
    // dropped. On a shorter board the index is at most the size, so the score is kept.
    if (static_cast<std::size_t>(at - entries_.begin()) >= kKept) return false;
    entries_.insert(at, std::move(entry));
    // Inserting into a full board makes 21 entries, and the last one falls off.
    if (entries_.size() > kKept) entries_.resize(kKept);
    return true;
}

std::optional<LeaderboardBoard::Rank> LeaderboardBoard::BestOf(const std::string& name) const {
    // The list is best first, so the first match is the player's best; index 0 is place 1. Names
    // are compared exactly, so the caller must pass the name in its cleaned form.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return Rank{static_cast<int>(i + 1), entries_[i]};
    }
    return std::nullopt;
}

std::string LeaderboardBoard::Serialise() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const Entry& e : entries_) rows.push_back({{"name", e.name}, {"score", e.score}, {"date", e.unixSeconds}});
    // Replacement characters rather than an exception, whatever a name holds.
    return nlohmann::json{{"scores", rows}}.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Stops at the first problem and gives no partial board. problem may be null when the caller does
// not need the reason.
std::optional<LeaderboardBoard> LeaderboardBoard::Parse(const std::string& text, std::string* problem) {
    auto fail = [problem](const char* why) {
        if (problem) *problem = why;
        return std::nullopt;
    };
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("not JSON");
    if (!doc.is_object() || !doc.contains("scores") || !doc["scores"].is_array()) return fail("no list \"scores\"");
    const auto& rows = doc["scores"];
    if (rows.size() > kKept) return fail("more scores than a board keeps");
    LeaderboardBoard board;
    for (const auto& row : rows) {
        if (!row.is_object()) return fail("a score that is not an object");
        const auto name = row.find("name");
        const auto score = row.find("score");
        const auto date = row.find("date");
        if (name == row.end() || !name->is_string()) return fail("a score without a name");
        // The type is tested before the value is read, since reading a number from text would
        // throw. A score written as 12.0 is refused as well, because the parser stores it as a
        // floating-point number.
        if (score == row.end() || !score->is_number_integer() || score->get<std::int64_t>() < 0) {
            return fail("a score that is not a whole number of at least 0");
        }
        if (date == row.end() || !date->is_number_integer()) return fail("a score without a date");
        const std::string cleaned = PlayerName::Cleaned(name->get<std::string>());
        if (cleaned != name->get<std::string>()) return fail("a name that is not a valid name");
        board.entries_.push_back({cleaned, score->get<std::int64_t>(), date->get<std::int64_t>()});
    }
    // Neighbours with equal score and date pass, as Add can produce them too.
    if (!std::is_sorted(board.entries_.begin(), board.entries_.end(), RanksBefore)) return fail("scores out of order");
    return board;
}
