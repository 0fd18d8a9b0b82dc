#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Board identifiers of the three ranked modes on the games service; apprentice has no board. They
/// are settings: a session reads them from the settings document ("leaderboards"), and what it does
/// not name keeps the game's own.
struct GamesServiceIds {
    static inline std::string leaderboard_basic = "binwhirl.board.basic";
    static inline std::string leaderboard_pro = "binwhirl.board.pro";
    static inline std::string leaderboard_master = "binwhirl.board.master";

    /// Takes the "leaderboards" object of the settings document: "basic", "pro" and "master", each a
    /// text that is not empty; anything else leaves that board's identifier as it was.
    static void FromSettingsDocument(const std::string& json);
    /// The board of a level code, or null for a mode without one.
    static const std::string* BoardForLevel(int levelCode);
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
