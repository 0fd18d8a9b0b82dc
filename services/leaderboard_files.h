#pragma once

#include "services/leaderboard_board.h"

#include <filesystem>
#include <string>

/// The boards of the local games service on disk, one file per ranked mode in the user data
/// folder. A board is replaced whole, in the way the preferences are (temporary file, flush, rename),
/// so that a crash leaves the old board or the new one. A board that cannot be read as one is moved
/// aside to `<file>.corrupt-<unix seconds>`, reported in the log, and the game goes on with an empty
/// board.
class LeaderboardFiles {
public:
    explicit LeaderboardFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `fileName` is one of the service's own fixed names, never anything a player typed.
    LeaderboardBoard Load(const std::string& fileName) const;
    /// "" or the problem, which is also logged.
    std::string Save(const std::string& fileName, const LeaderboardBoard& board) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    void SetAside(const std::filesystem::path& file, const std::string& why) const;

    std::filesystem::path folder_;
};
