#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct BuiltClip {
    const char* name;
    double shortest;
    double longest;
    bool loop;
};

// Every clip the game loads from "Sounds/<name>": the sound service's fields, and the clips that
// bins, power-ups, the HUD splash and the wardrobe play on players of their own.
constexpr BuiltClip kClips[] = {
    {"music", 30.0, 90.0, true},
    {"gameOverMusic", 30.0, 90.0, true},
    {"shopMenuMusic", 30.0, 90.0, true},
    {"buttonSound", 0.05, 1.5, false},
    {"backButtonSound", 0.05, 1.5, false},
    {"binShaking", 0.05, 1.5, false},
    {"gameOverText", 0.05, 1.5, false},
    {"costumeSelect", 0.05, 1.5, false},
    {"scroll", 0.05, 1.5, false},
    {"trashcanHit", 0.05, 1.5, false},
    {"unlock", 0.05, 1.5, false},
    {"dailyBonus", 0.05, 1.5, false},
    {"countDown", 0.05, 1.5, false},
    {"itemPurchase", 0.05, 1.5, false},
    {"comboExplosionSFX", 0.05, 1.5, false},
    {"showSFX", 0.05, 1.5, false},
    {"explosionPowerUpSFX", 0.05, 1.5, false},
    {"initSFX", 0.05, 1.5, false},
    {"shieldBreakSFX", 0.05, 1.5, false},
    {"buttonSectionSFX", 0.05, 1.5, false},
    {"purchaseItemSFX", 0.05, 1.5, false},
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(GeneratedSounds, EveryClipIsBuiltDecodesAndFitsItsUse) {
    for (const BuiltClip& expected : kClips) {
        SCOPED_TRACE(expected.name);
        const std::string base = std::string(BINWHIRL_CONTENT_DIR) + "/Sounds/" + expected.name;
        std::string bytes = ReadFile(base + ".ogg");
        // Without oggenc the build stages the WAV instead, which the game reads as well.
        if (bytes.empty()) bytes = ReadFile(base + ".wav");
        ASSERT_FALSE(bytes.empty()) << base << " was not built";

        std::string error;
        const auto clip = engine::AudioSystem::DecodeClip(bytes, expected.name, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_GE(clip->length(), expected.shortest);
        EXPECT_LE(clip->length(), expected.longest);

        const std::vector<float>& samples = clip->samples();
        const float peak = std::fabs(*std::max_element(samples.begin(), samples.end(), [](float a, float b) {
            return std::fabs(a) < std::fabs(b);
        }));
        EXPECT_LT(peak, 1.0f) << "clips";
        EXPECT_GT(peak, 0.1f) << "nearly silent";
        if (expected.loop) {
            // The player repeats the clip. From the last frame into the first the wave must move
            // no more than it does in the frames either side, or every repeat clicks.
            constexpr std::size_t kSide = 32;
            const std::size_t channels = engine::AudioClip::kChannels;
            const std::size_t frames = clip->frames();
            auto at = [&](std::size_t frame) { return samples[(frame % frames) * channels]; };
            float localStep = 0.0f;
            for (std::size_t i = frames - kSide; i < frames + kSide; ++i)
                if (i != frames - 1) localStep = std::max(localStep, std::fabs(at(i + 1) - at(i)));
            EXPECT_LE(std::fabs(at(0) - at(frames - 1)), 2.0f * localStep + 0.01f);
        }
    }
}

} // namespace
