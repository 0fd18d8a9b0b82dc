/*
 * Boots the whole game on its built content, creates the sound service from its prefab and checks
 * that each listed clip field holds a sound with the expected name and a length above zero. A
 * table pairs the service's fields with their path constants, and one loop walks it, so a failure
 * names the path concerned.
 */
#include "engine/audio/audio_clip.h"
#include "services/sound_clip_names.h"
#include "services/sound_manager.h"
#include "services/sound_manager_prefab.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Needs the rendered sounds in the built content.
TEST(SoundClips, EveryClipOfTheSoundServiceLoadsIntoItsField) {
    testsupport::GameFixture game;
    RegisterSoundManagerPrefab(game.runtime());
    ASSERT_NE(game.runtime().Instantiate(kSoundManagerPrefab), nullptr);
    SoundManager* manager = SoundManager::instance;
    ASSERT_NE(manager, nullptr);

    namespace N = SoundClipNames;
    const std::pair<SoundManager::Clip SoundManager::*, const char*> fields[] = {
        {&SoundManager::music, N::music},
        {&SoundManager::gameOverMusic, N::gameOverMusic},
        {&SoundManager::shopMenuMusic, N::shopMenuMusic},
        {&SoundManager::buttonSound, N::buttonSound},
        {&SoundManager::backButtonSound, N::backButtonSound},
        {&SoundManager::binShaking, N::binShaking},
        {&SoundManager::gameOverText, N::gameOverText},
        {&SoundManager::costumeSelect, N::costumeSelect},
        {&SoundManager::scroll, N::scroll},
        {&SoundManager::trashcanHit, N::trashcanHit},
        {&SoundManager::unlock, N::unlock},
        {&SoundManager::dailyBonus, N::dailyBonus},
        {&SoundManager::countDown, N::countDown},
        {&SoundManager::itemPurchase, N::itemPurchase},
    };
    // Ties the table to the list of names: a clip added to kSoundManagerClips but not to the table
    // fails here instead of going unchecked.
    ASSERT_EQ(std::size(fields), N::kSoundManagerClips.size());
    for (const auto& [field, path] : fields) {
        const auto& clip = manager->*field;
        // Stops the test at the first missing clip, since the checks after it dereference the
        // pointer.
        ASSERT_NE(clip, nullptr) << path << " did not load";
        EXPECT_EQ(clip->name(), path);
        EXPECT_GT(clip->length(), 0.0);
    }
}

} // namespace
