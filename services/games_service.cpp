#include "services/games_service.h"

namespace {

GamesService*& Attached() {
    static GamesService* attached = nullptr;
    return attached;
}

} // namespace

const char* GamesServiceIds::BoardForLevel(int levelCode) {
    switch (levelCode) {
    case 1: return leaderboard_basic;
    case 2: return leaderboard_pro;
    case 3: return leaderboard_master;
    default: return nullptr;
    }
}

GamesService& GamesService::Current() {
    static SignedOutGamesService signedOut;
    GamesService* attached = Attached();
    return attached ? *attached : signedOut;
}

void GamesService::SetCurrent(GamesService* service) { Attached() = service; }

bool GamesService::IsAttached() { return Attached() != nullptr; }
