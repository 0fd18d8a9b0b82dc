#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One board of the local games service: the best scores of one ranked mode, best first, each with
/// the player's name and the moment it was made. Equal scores rank by date, the earlier first: the
/// one who got there first keeps the place.
class LeaderboardBoard {
public:
    /// How many scores a board keeps.
    static constexpr std::size_t kKept = 20;

    struct Entry {
        std::string name;
        std::int64_t score = 0;
        /// Seconds since 1970-01-01 UTC on the device's clock.
        std::int64_t unixSeconds = 0;
    };

    /// Adds a score where it ranks; a score below the 20th place is not kept. True when it was kept.
    bool Add(Entry entry);
    const std::vector<Entry>& entries() const { return entries_; }

    /// Place (1 is best) and entry of this player's best score on the board, if there is one.
    struct Rank {
        int place = 0;
        Entry entry;
    };
    std::optional<Rank> BestOf(const std::string& name) const;

    std::string Serialise() const;
    /// Null with a short problem when the text is not a board (wrong shape, wrong types, out of range).
    static std::optional<LeaderboardBoard> Parse(const std::string& text, std::string* problem);

private:
    std::vector<Entry> entries_;
};
