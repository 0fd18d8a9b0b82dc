#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Board identifiers of the three ranked modes; apprentice has no board.
struct GamesServiceIds {
    static constexpr const char* leaderboard_basic = "binwhirl.board.basic";
    static constexpr const char* leaderboard_pro = "binwhirl.board.pro";
    static constexpr const char* leaderboard_master = "binwhirl.board.master";

    /// The board of a level code, or null for a mode without one.
    static const char* BoardForLevel(int levelCode);
};

/// The phone platform's games service: sign-in, leaderboards. Results arrive as callbacks on the
/// main thread. Until a real service is attached the game talks to one that is always signed out.
class GamesService {
public:
    using SignInCallback = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    /// Silent: no sign-in screen, only a cached account is used.
    virtual void Authenticate(bool silent, SignInCallback callback) = 0;
    virtual void ReportScore(const std::string& board, std::int64_t score) = 0;
    virtual void ShowLeaderboards() = 0;

    /// The service of the running game; never null.
    static GamesService& Current();
    /// Attaches a service (null goes back to the signed-out one). The caller keeps it alive.
    static void SetCurrent(GamesService* service);
    /// Whether a service other than the signed-out one is attached.
    static bool IsAttached();
};

/// No account and no network: every sign-in fails and nothing is posted.
class SignedOutGamesService : public GamesService {
public:
    bool IsSignedIn() const override { return false; }
    void Authenticate(bool /*silent*/, SignInCallback callback) override {
        if (callback) callback(false);
    }
    void ReportScore(const std::string& /*board*/, std::int64_t /*score*/) override {}
    void ShowLeaderboards() override {}
};
