#pragma once

#include "services/games_service.h"
#include "services/leaderboard_files.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

/// The games service of desktop and web builds, kept on this device: a local player, named once on
/// our sign-in screen, and one board of the best scores per ranked mode in the user data folder,
/// shown on our leaderboard screen. Once named, every later silent sign-in succeeds.
class LocalGamesService : public GamesService {
public:
    static constexpr const char* kPlayerKey = "localPlayerName";
    /// Screen templates the service opens.
    static constexpr const char* kSignInScreen = "SignInScreen";
    static constexpr const char* kLeaderboardScreen = "LeaderboardScreen";
    /// Board files, by ranked mode; fixed names, never built from a board id or a player's name.
    static constexpr std::array<const char*, 3> kBoardFiles{"leaderboard_basic.json", "leaderboard_pro.json",
                                                            "leaderboard_master.json"};

    LocalGamesService(engine::Runtime& runtime, std::filesystem::path dataFolder);

    bool IsSignedIn() const override;
    void Authenticate(bool silent, SignInCallback callback) override;
    void ReportScore(const std::string& board, std::int64_t score) override;
    void ShowLeaderboards() override;

    /// The sign-in screen's answer: a name (empty: the player closed it).
    void FinishSignIn(const std::string& typedName);
    /// The stored name of the local player; empty when signed out.
    std::string PlayerName() const;
    /// The board of a ranked mode, 1 to 3, read from its file.
    LeaderboardBoard Board(int levelCode) const;

    /// The running service when it is this kind, else null.
    static LocalGamesService* Running();

private:
    static std::optional<std::size_t> SlotOf(const std::string& board);

    engine::Runtime& runtime_;
    LeaderboardFiles files_;
    SignInCallback pendingSignIn_;
};
