/*
 * Keeps the player's name in the preferences and the scores in one file per ranked mode.
 * Authenticate opens the sign-in screen and parks its callback in pendingSignIn_; the screen later
 * calls FinishSignIn, which stores the name and answers the callback. ReportScore and Board read
 * the file afresh on each call, so this class holds no board in memory between calls.
 */
#include "services/local_games_service.h"

#include "engine/core/runtime.h"
#include "platform/services/device_clock.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"
#include "services/leaderboard_screen.h"
#include "services/player_name.h"
#include "services/sign_in_screen.h"

#include <utility>

LocalGamesService::LocalGamesService(engine::Runtime& runtime, std::filesystem::path dataFolder)
    : runtime_(runtime), files_(std::move(dataFolder)) {}

std::string LocalGamesService::PlayerName() const {
    // Stored text is outside input too: what does not pass as a name is no name.
    return PlayerName::Cleaned(StoredPreferences::Store().GetString(kPlayerKey));
}

bool LocalGamesService::IsSignedIn() const { return !PlayerName().empty(); }

void LocalGamesService::Authenticate(bool silent, SignInCallback callback) {
    if (IsSignedIn() || silent) {
        if (callback) callback(IsSignedIn());
        return;
    }
    // One sign-in screen at a time; a second press while it shows waits for the same answer.
    if (runtime_.Find(kSignInScreen)) {
        if (callback) pendingSignIn_ = std::move(callback);
        return;
    }
    // Stored before the screen is made, since the failure path below answers through FinishSignIn,
    // which takes the callback from this member.
    pendingSignIn_ = std::move(callback);
    engine::GameObject* screen = runtime_.HasTemplate(kSignInScreen) ? runtime_.Instantiate(kSignInScreen) : nullptr;
    if (!screen) FinishSignIn({});
}

void LocalGamesService::FinishSignIn(const std::string& typedName) {
    const std::string name = PlayerName::Cleaned(typedName);
    if (!name.empty()) StoredPreferences::Store().SetString(kPlayerKey, name);
    // The member is emptied before the call, so that a callback may call Authenticate again
    // without its new callback being wiped afterwards.
    if (SignInCallback callback = std::exchange(pendingSignIn_, {})) callback(!name.empty());
}

std::optional<std::size_t> LocalGamesService::SlotOf(const std::string& board) {
    for (int level = 1; level <= 3; ++level) {
        // A level without a board id is passed over; level 1 maps to slot 0, the first of
        // kBoardFiles.
        if (const std::string* id = GamesServiceIds::BoardForLevel(level); id && board == *id) return static_cast<std::size_t>(level - 1);
    }
    return std::nullopt;
}

void LocalGamesService::ReportScore(const std::string& board, std::int64_t score) {
    const std::string name = PlayerName();
    const auto slot = SlotOf(board);
    if (name.empty() || !slot) return;
    platform::DeviceClock* clock = platform::PlatformServices::Current().clock;
    const std::int64_t now = clock ? clock->Now().unixSeconds : 0;
    LeaderboardBoard scores = files_.Load(kBoardFiles[*slot]);
    // The file is rewritten only when Add returns true.
    if (scores.Add({name, score, now})) files_.Save(kBoardFiles[*slot], scores);
}

LeaderboardBoard LocalGamesService::Board(int levelCode) const {
    if (levelCode < 1 || levelCode > 3) return {};
    return files_.Load(kBoardFiles[static_cast<std::size_t>(levelCode - 1)]);
}

void LocalGamesService::ShowLeaderboards() {
    if (!IsSignedIn() || runtime_.Find(kLeaderboardScreen) || !runtime_.HasTemplate(kLeaderboardScreen)) return;
    runtime_.Instantiate(kLeaderboardScreen);
}

LocalGamesService* LocalGamesService::Running() { return dynamic_cast<LocalGamesService*>(&GamesService::Current()); }
