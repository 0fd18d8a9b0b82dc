/*
 * Loads and saves boards as files in one folder, so that a bad file never stops the game from
 * showing a board. Load answers with an empty board whenever it cannot give a real one. A file
 * that is too large or does not parse is first renamed by SetAside, which keeps its content from
 * being overwritten by the next Save; a file that merely cannot be read is left where it is.
 */
#include "services/leaderboard_files.h"

#include "engine/core/log.h"
#include "platform/storage/preference_file_access.h"

#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace {

/// A board is a few kilobytes; anything far larger is not one, and is not read into memory whole.
constexpr std::uintmax_t kLargestBoardBytes = 64 * 1024;

} // namespace

LeaderboardBoard LeaderboardFiles::Load(const std::string& fileName) const {
    const fs::path file = folder_ / fileName;
    std::error_code ec;
    // The error test comes last because file_size sets ec, and on failure it returns the largest
    // possible number, which would otherwise count as too large. Such a file goes on to the normal
    // read, which reports its own problem.
    if (fs::exists(file, ec) && fs::file_size(file, ec) > kLargestBoardBytes && !ec) {
        SetAside(file, "is too large to be a board");
        return {};
    }
    std::string bytes;
    std::string problem;
    switch (platform::PreferenceFileAccess::Disk().Read(file, &bytes, &problem)) {
    // No file simply means no scores yet, so this passes without a warning.
    case platform::PreferenceFileAccess::ReadStatus::Missing: return {};
    case platform::PreferenceFileAccess::ReadStatus::Failed:
        // Unreadable is not corrupt: the file stays for a later run, this one starts empty.
        engine::Log::Warning("leaderboard: \"" + file.string() + "\" cannot be read (" + problem + "); showing an empty board");
        return {};
    case platform::PreferenceFileAccess::ReadStatus::Read: break;
    }
    auto board = LeaderboardBoard::Parse(bytes, &problem);
    if (!board) {
        SetAside(file, "is corrupt (" + problem + ")");
        return {};
    }
    return *board;
}

// Returns an empty text on success and the problem otherwise, which is also logged here.
std::string LeaderboardFiles::Save(const std::string& fileName, const LeaderboardBoard& board) const {
    std::error_code ec;
    // The error code is not examined here; the outcome of Replace decides whether the save worked.
    fs::create_directories(folder_, ec);
    const fs::path file = folder_ / fileName;
    const std::string problem = platform::PreferenceFileAccess::Disk().Replace(file, board.Serialise());
    if (!problem.empty()) engine::Log::Warning("leaderboard: \"" + file.string() + "\" could not be written: " + problem);
    return problem;
}

// Moves the file to a name built from its own name, ".corrupt-" and the current time in seconds,
// and logs the result. It reports failure only in the log, so Load continues with an empty board
// either way.
void LeaderboardFiles::SetAside(const fs::path& file, const std::string& why) const {
    const std::string prefix = file.filename().string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    fs::path aside = folder_ / prefix;
    // Two files set aside in the same second would share a name, so the second gets "-2", the next
    // "-3" and so on. The limit of 1000 keeps the search finite.
    for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = folder_ / (prefix + "-" + std::to_string(n));
    // With an error code the rename does not throw. If it fails, the file keeps its place, and
    // Save will write over it.
    fs::rename(file, aside, ec);
    const std::string outcome = ec ? "could not move it aside (" + ec.message() + "), it will be replaced by the next score"
                                   : "moved it to \"" + aside.string() + "\"";
    engine::Log::Warning("leaderboard: \"" + file.string() + "\" " + why + "; " + outcome + "; starting an empty board");
}
