/*
 * Keeps the three board identifiers, which a settings document can override, and the one
 * process-wide pointer through which the game reaches its games service. SetCurrent writes that
 * pointer; Current reads it and falls back to a static signed-out service, so callers need no null
 * test.
 */
#include "services/games_service.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

GamesService*& Attached() {
    static GamesService* attached = nullptr;
    return attached;
}

} // namespace

void GamesServiceIds::FromSettingsDocument(const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the test below covers it too.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("leaderboards") || !document["leaderboards"].is_object()) return;
    const auto& boards = document["leaderboards"];
    for (auto [key, id] : {std::pair{"basic", &leaderboard_basic}, std::pair{"pro", &leaderboard_pro},
                           std::pair{"master", &leaderboard_master}}) {
        // Each board is judged on its own: a missing or empty "pro" does not stop "master" from
        // being taken.
        if (boards.contains(key) && boards[key].is_string() && !boards[key].get<std::string>().empty()) {
            *id = boards[key].get<std::string>();
        }
    }
}

const std::string* GamesServiceIds::BoardForLevel(int levelCode) {
    switch (levelCode) {
    case 1: return &leaderboard_basic;
    case 2: return &leaderboard_pro;
    case 3: return &leaderboard_master;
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
