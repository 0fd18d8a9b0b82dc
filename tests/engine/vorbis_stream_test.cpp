// Ogg Vorbis through the reference decoder: streamed playback and damaged files, on the sounds the
// build renders.
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/resources/asset_reader.h"
#include "tests/support/content_folder_assets.h"
#include "tests/support/memory_assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::MemoryAssets;

// A sound that can't be read comes back as an empty string, so a test has to assert that the bytes
// are not empty before it relies on them. The name carries neither folder nor extension:
// "buttonSound" reads Sounds/buttonSound.ogg.
std::string ReadBuiltSound(const std::string& name) {
    return testsupport::ContentFolderAssets().ReadAsset("Sounds/" + name + ".ogg", nullptr).value_or("");
}

// Decodes the whole file into interleaved stereo floats, the reference that mixed output is
// compared with. `rate` is written only once the stream has opened; after a failed open it keeps
// the caller's value and the result is empty.
std::vector<float> ReadWholeStream(const std::string& bytes, int& rate) {
    std::string error;
    auto stream = VorbisStream::Open(std::make_shared<const std::string>(bytes), error);
    EXPECT_TRUE(stream) << error;
    if (!stream) return {};
    rate = stream->sampleRate();
    std::vector<float> frames;
    std::vector<float> chunk(2 * 1000);
    // ReadStereo counts frames, not floats, so 300 frames read add 600 floats. A short read is
    // kept and the loop goes on until a call returns zero or less.
    for (int got; (got = stream->ReadStereo(chunk.data(), 1000)) > 0;) {
        frames.insert(frames.end(), chunk.begin(), chunk.begin() + got * 2);
    }
    return frames;
}


class OggRuntimeTest : public testing::Test {
protected:
    // The sink captures `this` and writes to `warnings`, which is why the destructor has to put
    // the previous sink back before the members are gone. The text is copied into a string because
    // a view need not outlive the call.
    OggRuntimeTest() {
        runtime.SetRenderBackend(&backend);
        runtime.resources().SetReader(&reader);
        previousSink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~OggRuntimeTest() override { Log::SetSink(previousSink); }
    AudioSystem& audio() { return runtime.System<AudioSystem>(); }

    Runtime runtime;
    NullRenderBackend backend{1080, 1920};
    MemoryAssets reader;
    std::vector<std::string> warnings;
    Log::Sink previousSink;
};

} // namespace

TEST(VorbisStreamTest, AStreamedVoicePlaysEveryFrameInOrderAndLoopsWithoutASeam) {
    const std::string bytes = ReadBuiltSound("buttonSound");
    ASSERT_FALSE(bytes.empty()) << "the build renders the sounds";
    int rate = 0;
    const std::vector<float> reference = ReadWholeStream(bytes, rate);
    // Two floats make one frame, so the length in frames is half the float count.
    const auto length = static_cast<int>(reference.size() / 2);
    ASSERT_GT(length, AudioMixer::kStreamChunkFrames) << "the voice must refill its window at least once";

    std::string error;
    auto clip = VorbisDecoder::OpenStreamed(std::make_shared<const std::string>(bytes), "button", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(clip->streamed());
    EXPECT_TRUE(clip->samples().empty()) << "nothing decoded before it plays";
    EXPECT_EQ(clip->sourceFrames(), static_cast<std::size_t>(length));

    AudioMixer mixer;
    // At this pitch the voice takes one source frame per mixer frame, so the output is the file.
    const float pitch = static_cast<float>(AudioClip::kSampleRate) / static_cast<float>(rate);
    // The last field is the loop flag, which the Update further down clears on the same voice.
    const VoiceId voice = mixer.Play(clip, {1.0f, pitch, true});
    ASSERT_NE(voice, 0u);
    // Two full passes and 500 frames more take the output over the seam twice.
    const int total = 2 * length + 500;
    std::vector<float> out(static_cast<std::size_t>(total) * 2);
    // Offsets into `out` are doubled because `done` counts frames. The last block is cut to what
    // is left, so Mix never writes past the buffer.
    for (int done = 0; done < total; done += 512) mixer.Mix(out.data() + done * 2, std::min(512, total - done));
    double worst = 0.0;
    for (int i = 0; i < total; ++i) {
        for (int side = 0; side < 2; ++side) {
            // The modulo wraps the reference at the seam: with a length of 10000, output frame
            // 10003 must equal file frame 3. A frame dropped or repeated at a refill or at the
            // loop would shift everything after it and show up as a large difference.
            const float expected = reference[static_cast<std::size_t>(i % length) * 2 + side];
            if (std::fabs(expected) > 0.7f) continue; // the mixer's soft clip bends louder samples
            worst = std::max(worst, static_cast<double>(std::fabs(out[static_cast<std::size_t>(i) * 2 + side] - expected)));
        }
    }
    EXPECT_LT(worst, 0.02) << "the streamed output strays from the file";
    EXPECT_TRUE(mixer.IsPlaying(voice));

    // With the loop off the voice has at most one length left to play, so mixing two lengths is
    // sure to run past its end.
    mixer.Update(voice, {1.0f, pitch, false});
    std::vector<float> rest(static_cast<std::size_t>(length) * 2 * 2);
    mixer.Mix(rest.data(), 2 * length);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "without the loop it ends with the file";
}

TEST_F(OggRuntimeTest, OnlyShortEffectsThatADeviceWillPlayAreDecodedAtLoad) {
    reader.files["Sounds/music.ogg"] = ReadBuiltSound("music");
    reader.files["Sounds/buttonSound.ogg"] = ReadBuiltSound("buttonSound");
    ASSERT_FALSE(reader.files["Sounds/music.ogg"].empty());

    // No device has been attached to the fixture's runtime, so even the short effect has to stay
    // streamed here.
    const auto headlessMusic = audio().LoadClip("Sounds/music");
    const auto headlessEffect = audio().LoadClip("Sounds/buttonSound");
    ASSERT_TRUE(headlessMusic && headlessEffect);
    EXPECT_TRUE(headlessMusic->streamed());
    EXPECT_TRUE(headlessEffect->streamed()) << "without a device nothing will ever be heard";
    // Makes sure the music is over the limit for decoding at load; otherwise the later check on it
    // with a device would prove nothing.
    EXPECT_GT(headlessMusic->length(), AudioSystem::kDecodedUpToSeconds);

    // A second runtime repeats the loads with a device. AttachDevice comes before LoadClip because
    // the choice between streaming and decoding is made at load.
    Runtime heard;
    heard.SetRenderBackend(&backend);
    heard.resources().SetReader(&reader);
    heard.System<AudioSystem>().AttachDevice(true);
    const auto music = heard.System<AudioSystem>().LoadClip("Sounds/music");
    const auto effect = heard.System<AudioSystem>().LoadClip("Sounds/buttonSound");
    ASSERT_TRUE(music && effect);
    EXPECT_TRUE(music->streamed());
    EXPECT_FALSE(effect->streamed());
    // The decoded clip may differ from the streamed one by one sample period at the mixer's rate;
    // the tiny extra term absorbs floating-point error.
    EXPECT_NEAR(effect->length(), headlessEffect->length(), 1.0 / AudioClip::kSampleRate + 1e-9);
    heard.System<AudioSystem>().AttachDevice(false);
    EXPECT_TRUE(warnings.empty());
}

// Runs 35 damaged copies of one good file through the decoder, the loader and the mixer: 5
// truncated, 6 with a run overwritten and 24 with flipped bits.
TEST_F(OggRuntimeTest, ADamagedOggIsOneWarningAndSilenceNeverACrash) {
    const std::string good = ReadBuiltSound("buttonSound");
    // The size keeps the fixed cuts at 5, 40 and 200 bytes well ahead of the ones at half the file
    // and 7 bytes before its end.
    ASSERT_GT(good.size(), 2000u);
    struct Damage {
        std::string what;
        std::string bytes;
    };
    std::vector<Damage> damages;
    // Five bytes don't even hold an Ogg page header, which takes at least 27; the last cut damages
    // only the tail.
    for (const std::size_t cut : {std::size_t{5}, std::size_t{40}, std::size_t{200}, good.size() / 2, good.size() - 7}) {
        damages.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    }
    for (const double at : {0.02, 0.05, 0.1, 0.3, 0.6, 0.9}) {
        std::string bytes = good;
        const auto from = static_cast<std::size_t>(at * static_cast<double>(bytes.size()));
        for (std::size_t i = from; i < std::min(bytes.size(), from + 96); ++i) bytes[i] = static_cast<char>(0xFF);
        damages.push_back({"0xFF over 96 bytes at " + std::to_string(at), bytes});
    }
    // A fixed seed makes the same damage on every run, so a failing attempt can be repeated by its
    // number.
    std::mt19937 random(19);
    for (int attempt = 0; attempt < 24; ++attempt) {
        std::string bytes = good;
        for (int flip = 0; flip < 8; ++flip) {
            // Each turn flips one bit of one byte. Two turns can hit the same bit and cancel out,
            // so eight is the upper limit.
            bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
        }
        damages.push_back({"8 bits flipped, attempt " + std::to_string(attempt), bytes});
    }

    // With a device attached, a short effect is decoded at load, so the damage meets that path
    // too.
    audio().AttachDevice(true);
    int index = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const std::string path = "Sounds/damaged" + std::to_string(index++);
        reader.files[path + ".ogg"] = damage.bytes;
        // Warnings are counted for each case, so those of the previous one have to go first.
        warnings.clear();
        std::string error;
        // The whole decode, as the tools and tests use it, either decodes or gives a reason.
        if (!AudioSystem::DecodeClip(damage.bytes, path, error)) {
            EXPECT_FALSE(error.empty());
        }

        const auto clip = audio().LoadClip(path);
        if (!clip) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
            continue;
        }
        // What did load plays as far as it can; a stream that breaks on the way stops quietly.
        audio().mixer().Play(clip, {1.0f, 1.0f, true});
        std::vector<float> out(2 * 4800);
        for (int block = 0; block < 20; ++block) {
            audio().mixer().Mix(out.data(), 4800);
            // Damaged input may give wrong sound, but no NaN, infinity or value outside -1 to 1
            // may reach the output.
            for (const float v : out) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
        }
        // Stopping the voice keeps it from being mixed into the next case. The frame runs before
        // the count so that a warning logged during it is included.
        audio().mixer().StopAll();
        runtime.Frame(1.0f / 60.0f);
        EXPECT_LE(warnings.size(), 1u);
    }
    audio().AttachDevice(false);
}
