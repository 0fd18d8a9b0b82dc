/*
 * Turns raw stored preferences into usable game values and writes changes back through the store
 * that StoredPreferences hands out. A level code, sky number or picture path passes a range or
 * path check before a caller sees it, while flags treat zero as unset. Worlds, power-ups, costumes
 * and best scores are kept as families: a key prefix plus a number. The start-up step depends on
 * the world 1 flag being read before it is set.
 */
#include "progression/player_state.h"

#include "core/const_vars.h"
#include "engine/core/log.h"
#include "platform/storage/content_store.h"
#include "platform/storage/preference_store.h"
#include "progression/preference_keys.h"
#include "progression/saturating_add.h"
#include "progression/stored_preferences.h"

namespace {

using Keys = ConstVars;

platform::PreferenceStore& Store() { return StoredPreferences::Store(); }

/// Picture paths come back from the store as the player's device kept them; one that climbs out
/// of the content folder or names an absolute file is not followed.
bool IsSafePicturePath(const std::string& path) { return platform::ContentStore::IsSafeRelativePath(path); }

} // namespace

int PlayerState::LevelCode() {
    const int code = Store().GetInt(Keys::kLevelPlayed);
    // The upper bound matters as much as the lower: a stored 3 comes back as 3, but a stored 7 or
    // -2 comes back as 1.
    return code >= 1 && code <= 4 ? code : 1;
}

void PlayerState::EnsureStoredLevelCode() {
    auto& store = Store();
    // Repairs just the low side. A stored 7 stays in the store, and LevelCode still reads it as 1.
    if (store.GetInt(Keys::kLevelPlayed) <= 0) store.SetInt(Keys::kLevelPlayed, 1);
}

std::string PlayerState::SelectedWorld() {
    auto& store = Store();
    std::string world = store.GetString(Keys::kSelectedWorldKey);
    // Writing the default back means a refused path is logged once and not again on the next read.
    if (world.empty() || !IsSafePicturePath(world)) {
        if (!world.empty()) engine::Log::Warning("stored world picture path refused: " + world);
        world = kDefaultWorld;
        store.SetString(Keys::kSelectedWorldKey, world);
    }
    return world;
}

int PlayerState::SelectedSky() {
    const int sky = Store().GetInt(Keys::kSelectedSkyBackKey);
    return sky > 0 ? sky : 1;
}

void PlayerState::ApplyWorldDefaultsAtStart() {
    auto& store = Store();
    const std::string worldOne = Keys::NumberedKey(Keys::kWorldkey, 1);
    // The ownership flag of world 1 doubles as the mark of a first start, so it has to be tested
    // before the line below sets it. Swapping the two would leave a fresh install without its
    // selected world and sky.
    if (store.GetInt(worldOne) == 0) {
        store.SetString(Keys::kSelectedWorldKey, kDefaultWorld);
        store.SetInt(Keys::kSelectedSkyBackKey, 1);
    }
    store.SetInt(worldOne, 1);
}

CostumeInUse PlayerState::CurrentCostume() {
    auto& store = Store();
    CostumeInUse costume;
    costume.idle = store.GetString(DinoControllerKeys::costume1Key);
    // Without an idle picture the other two values are not even read, so a leftover jump picture
    // cannot join the default costume.
    if (costume.idle.empty()) return costume;
    costume.jump = store.GetString(DinoControllerKeys::costume2Key);
    costume.faceFront = store.GetInt(DinoControllerKeys::faceFrontKey) != 0;
    // A missing jump picture is accepted, but one bad path drops the whole costume, so the idle
    // and jump pictures never come from different costumes.
    if (!IsSafePicturePath(costume.idle) || (!costume.jump.empty() && !IsSafePicturePath(costume.jump))) {
        engine::Log::Warning("stored costume picture path refused: " + costume.idle + ", " + costume.jump);
        return {};
    }
    return costume;
}

bool PlayerState::IsCostumeUnlocked(int id) {
    return Store().GetInt(Keys::NumberedKey(Keys::kAchievementKey, id)) != 0;
}

void PlayerState::UnlockCostume(int id) { Store().SetInt(Keys::NumberedKey(Keys::kAchievementKey, id), 1); }

bool PlayerState::IsWorldOwned(int id) { return Store().GetInt(Keys::NumberedKey(Keys::kWorldkey, id)) != 0; }

bool PlayerState::IsPowerupOwned(int id) { return Store().GetInt(Keys::NumberedKey(Keys::kPowerupKey, id)) != 0; }

// Stricter than IsPowerupOwned: a stored 2 counts as owned but not as in play.
bool PlayerState::IsPowerupInPlay(int id) { return Store().GetInt(Keys::NumberedKey(Keys::kPowerupKey, id)) == 1; }

bool PlayerState::IsLevelOpen(int levelCode) {
    switch (levelCode) {
    case 1:
    case 4:
        return true;
    case 2:
        return Store().GetInt(Keys::kLevel2Unlocked) != 0;
    case 3:
        return Store().GetInt(Keys::kLevel3Unlocked) != 0;
    default:
        return false;
    }
}

bool PlayerState::IsTutorialPending() { return Store().GetInt(Keys::tutoKey) == 0; }

void PlayerState::MarkTutorialDone() { Store().SetInt(Keys::tutoKey, 1); }

bool PlayerState::IsSoundMuted() { return Store().GetInt(Keys::kSoundPreference) != 0; }

void PlayerState::SetSoundMuted(bool muted) { Store().SetInt(Keys::kSoundPreference, muted ? 1 : 0); }

bool PlayerState::IsVibrationOff() { return Store().GetInt(Keys::kVibratePreference) != 0; }

void PlayerState::SetVibrationOff(bool off) { Store().SetInt(Keys::kVibratePreference, off ? 1 : 0); }

void PlayerState::CountGamePlayed() {
    auto& store = Store();
    const int plays = store.GetInt(Keys::kNumberOfPlays);
    if (plays < kMaxCountedPlays) store.SetInt(Keys::kNumberOfPlays, plays + 1);
}

bool PlayerState::SaveBestScore(int levelCode, int score) {
    auto& store = Store();
    const std::string key = Keys::NumberedKey(Keys::kmaxScoreKey, levelCode);
    // An absent record reads as 0, so a first score of 0 is not stored and gives false.
    if (score <= store.GetInt(key)) return false;
    store.SetInt(key, score);
    return true;
}

int PlayerState::AddToTotalScore(int score) {
    auto& store = Store();
    // The total lives under the bare prefix, with no number after it, which keeps it apart from
    // the best scores that SaveBestScore files per level.
    const int total = SaturatingAdd(store.GetInt(Keys::kmaxScoreKey), score);
    store.SetInt(Keys::kmaxScoreKey, total);
    return total;
}
