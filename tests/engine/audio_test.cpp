/*
 * Tests the audio path from file bytes to mixed samples. WAV files are assembled in memory and
 * decoded to 48 kHz stereo, and generated clips are played through a bare mixer that the test
 * pulls from as a device would. The last group runs sources in a headless runtime, where either
 * the frames or an attached device move playback forward. Expected values come from the clip's own
 * samples or from the sine that defines it, so position, pitch and volume errors show up as wrong
 * numbers.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/resources/asset_reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace engine;

constexpr double kPi = 3.14159265358979323846;
// The rate decoded clips have; tests turn seconds into frames with it.
constexpr int kRate = AudioClip::kSampleRate;

// ---- Building WAV files in memory -------------------------------------------------------------

struct WavFormat {
    // The tag is the WAV format code: 1 for integer samples, 3 for floating point. Tests fill
    // these fields by position, so their order matters.
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 48000;
    std::uint16_t bits = 16;
    bool extensible = false;
};

// Writes the lowest bytes first and drops the rest, which also suits negative numbers: -8388608 in
// three bytes becomes 00 00 80.
void PutLe(std::string& s, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The size field counts the body alone. An odd body gets one zero byte that is not counted, so the
// next chunk starts at an even offset.
std::string Chunk(const char* id, const std::string& body) {
    std::string s(id, 4);
    PutLe(s, body.size(), 4);
    s += body;
    if (body.size() % 2) s.push_back('\0');
    return s;
}

std::string FormatChunk(const WavFormat& f) {
    std::string body;
    // The extensible form puts its marker here and moves the real format code into the sub-format
    // below.
    PutLe(body, f.extensible ? 0xFFFE : f.tag, 2);
    PutLe(body, f.channels, 2);
    PutLe(body, f.rate, 4);
    // Bytes per second, widened before multiplying so that large test rates cannot overflow. Mono
    // 16-bit at 22050 Hz gives 44100, and the block size after it is 2.
    PutLe(body, static_cast<std::uint64_t>(f.rate) * f.channels * f.bits / 8, 4);
    PutLe(body, static_cast<std::uint64_t>(f.channels) * f.bits / 8, 2);
    PutLe(body, f.bits, 2);
    if (f.extensible) {
        PutLe(body, 22, 2);         // extension size
        PutLe(body, f.bits, 2);     // valid bits
        PutLe(body, 0, 4);          // channel mask
        PutLe(body, f.tag, 2);      // sub-format GUID, whose first two bytes are the format code
        // The explicit length is needed because the bytes contain zeros, at which a plain C string
        // would end.
        body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return Chunk("fmt ", body);
}

// The RIFF size covers everything after its own first 8 bytes. For 2205 mono 16-bit samples that
// is 36 bytes of headers and 4410 of data, 4446 in all.
std::string Wav(const WavFormat& f, const std::string& data, const std::string& chunksBefore = "") {
    const std::string body = "WAVE" + chunksBefore + FormatChunk(f) + Chunk("data", data);
    std::string s = "RIFF";
    PutLe(s, body.size(), 4);
    return s + body;
}

std::string Int16Data(const std::vector<int>& values) {
    std::string s;
    for (int v : values) PutLe(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    return s;
}

std::string Float32Data(const std::vector<float>& values) {
    std::string s;
    for (float v : values) {
        std::uint32_t raw;
        // Copies the bit pattern; reading the float through an integer pointer would be undefined
        // behaviour.
        std::memcpy(&raw, &v, 4);
        PutLe(s, raw, 4);
    }
    return s;
}

std::string Float64Data(const std::vector<double>& values) {
    std::string s;
    for (double v : values) {
        std::uint64_t raw;
        std::memcpy(&raw, &v, 8);
        PutLe(s, raw, 8);
    }
    return s;
}

// Takes 64-bit values so that one helper serves 24-bit and 32-bit samples: 4194304 in three bytes
// is 00 00 40.
std::string IntData(const std::vector<std::int64_t>& values, int bytes) {
    std::string s;
    for (auto v : values) PutLe(s, static_cast<std::uint64_t>(v), bytes);
    return s;
}

/// 16-bit mono, 0.1 s of 440 Hz at 22050 Hz.
std::vector<int> Sine22050() {
    std::vector<int> values(2205);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<int>(std::lround(16000.0 * std::sin(2.0 * kPi * 440.0 * static_cast<double>(i) / 22050.0)));
    }
    return values;
}

// ---- WAV decoding -----------------------------------------------------------------------------

TEST(WavDecoderTest, Mono16BitAt22050IsResampledToStereo48000) {
    const std::vector<int> source = Sine22050();
    std::string error;
    auto clip = WavDecoder::Decode(Wav({1, 1, 22050, 16}, Int16Data(source)), "tone", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone");
    // 2205 source samples times 48000/22050 make 4800 frames, so the length in seconds is kept.
    EXPECT_EQ(clip->frames(), 4800u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    const auto& s = clip->samples();
    for (std::size_t j = 0; j < clip->frames(); ++j) {
        ASSERT_EQ(s[j * 2], s[j * 2 + 1]) << "mono must reach both sides equally, frame " << j;
        // 48000/22050 = 320/147: every 320th output frame lands exactly on a source sample.
        if (j % 320 == 0) {
            EXPECT_FLOAT_EQ(s[j * 2], source[j / 320 * 147] / 32768.0f) << "frame " << j;
        }
        // Away from the ends, where the interpolator has no neighbours and repeats the edge sample.
        if (j >= 3 && j < clip->frames() - 4) {
            // The ideal is computed from the sine itself, so the tolerance covers both the
            // rounding to 16 bits and the interpolation.
            const double ideal = 16000.0 / 32768.0 * std::sin(2.0 * kPi * 440.0 * static_cast<double>(j) / kRate);
            ASSERT_NEAR(s[j * 2], ideal, 1e-3) << "frame " << j;
        }
    }
}

TEST(WavDecoderTest, FloatStereoAt48000KeepsEverySample) {
    std::vector<float> values;
    for (int i = 0; i < 100; ++i) {
        values.push_back(static_cast<float>(i) / 100.0f);
        // The right side differs in sign and slope, so swapped or merged channels would show.
        values.push_back(-static_cast<float>(i) / 200.0f);
    }
    std::string error;
    auto clip = WavDecoder::Decode(Wav({3, 2, 48000, 32}, Float32Data(values)), "ramp", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 100u);
    // Exact equality holds because the input already has the clip's rate, channels and sample
    // type.
    EXPECT_EQ(clip->samples(), values);
}

struct FormatCase {
    const char* what;
    std::string file;
    std::vector<float> expected; // interleaved stereo at 48000
};

TEST(WavDecoderTest, EverySampleFormatDecodesToItsValues) {
    const std::string list = Chunk("LIST", "odd"); // odd length: the reader must skip the pad byte
    // Integers are divided by the size of their negative range. Eight-bit samples are unsigned
    // around 128, so 0, 128 and 255 become -1, 0 and 127/128. Mono values appear twice, once for
    // each side.
    const std::vector<FormatCase> cases = {
        {"8-bit unsigned", Wav({1, 1, 48000, 8}, std::string("\x00\x80\xFF", 3)),
         {-1.0f, -1.0f, 0.0f, 0.0f, 127.0f / 128, 127.0f / 128}},
        {"16-bit stereo", Wav({1, 2, 48000, 16}, Int16Data({-32768, 32767, 16384, -16384})),
         {-1.0f, 32767.0f / 32768, 0.5f, -0.5f}},
        {"24-bit", Wav({1, 1, 48000, 24}, IntData({-8388608, 4194304, 8388607}, 3)),
         {-1.0f, -1.0f, 0.5f, 0.5f, 8388607.0f / 8388608, 8388607.0f / 8388608}},
        {"32-bit integer", Wav({1, 1, 48000, 32}, IntData({INT32_MIN, 1 << 30}, 4)), {-1.0f, -1.0f, 0.5f, 0.5f}},
        {"64-bit float", Wav({3, 2, 48000, 64}, Float64Data({0.25, -0.75})), {0.25f, -0.75f}},
        {"extensible float", Wav({3, 1, 48000, 32, true}, Float32Data({0.5f})), {0.5f, 0.5f}},
        {"extensible PCM", Wav({1, 2, 48000, 16, true}, Int16Data({8192, -8192})), {0.25f, -0.25f}},
        {"chunk before the format", Wav({1, 1, 48000, 16}, Int16Data({8192}), list), {0.25f, 0.25f}},
        {"not-a-number becomes silence", Wav({3, 1, 48000, 32}, Float32Data({NAN, 0.5f})), {0.0f, 0.0f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto clip = WavDecoder::Decode(c.file, c.what, error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        // The divisors are powers of two and each result fits a float exactly, so no tolerance is
        // needed.
        EXPECT_EQ(clip->samples(), c.expected) << c.what;
    }
}

TEST(WavDecoderTest, TruncatedAndCorruptFilesAreErrors) {
    const std::string good = Wav({1, 1, 22050, 16}, Int16Data(Sine22050()));
    // Overwrites a header field in a copy of the good file without changing its length, so each
    // patched case differs from a decodable file in that one field.
    auto patched = [&](std::size_t at, std::uint32_t value, int bytes) {
        std::string s = good;
        std::string v;
        PutLe(v, value, bytes);
        s.replace(at, static_cast<std::size_t>(bytes), v);
        return s;
    };
    // Offsets in the plain header: fmt chunk at 12 (body at 20), data chunk at 36 (size at 40).
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"RIFF only", "RIFF"},
        {"not WAVE", "RIFF\x04\x00\x00\x00WAVX"},
        {"no chunks", good.substr(0, 12)},
        {"format chunk too short", "RIFF\x10\x00\x00\x00WAVE" + Chunk("fmt ", std::string(8, '\x01'))},
        {"no format", "RIFF\x10\x00\x00\x00WAVE" + Chunk("data", Int16Data({1, 2}))},
        {"no data", good.substr(0, 36)},
        {"compressed format", patched(20, 2, 2)},
        {"no channels", patched(22, 0, 2)},
        {"six channels", patched(22, 6, 2)},
        {"zero rate", patched(24, 0, 4)},
        {"block size mismatch", patched(32, 3, 2)},
        {"12-bit samples", patched(34, 12, 2)},
        {"data size past the end", patched(40, 0xFFFFFFFFu, 4)},
        {"format size past the end", patched(16, 0x7FFFFFFFu, 4)},
        {"empty data", Wav({1, 1, 48000, 16}, "")},
        {"less than one frame", Wav({1, 2, 48000, 16}, "\x01\x02")},
        {"longer than a clip may be", Wav({1, 1, 1000, 16}, std::string(2 * 1000 * 700, '\0'))},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(WavDecoder::Decode(bytes, what, error)) << what;
        // A rejection must also say why, since the caller reports the text.
        EXPECT_FALSE(error.empty()) << what;
    }

    // Cut anywhere, the file claims more than it holds.
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::string error;
        ASSERT_FALSE(WavDecoder::Decode(good.substr(0, length), "cut", error)) << "cut at " << length;
        ASSERT_FALSE(error.empty());
    }
}

TEST(WavDecoderTest, GarbageIsRejectedByBothDecoders) {
    // The fixed seed makes the noise the same on each run, so a failing attempt can be repeated.
    std::mt19937 random(1234);
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::string noise(random() % 300, '\0');
        for (char& c : noise) c = static_cast<char>(random() & 0xFF);
        // The prefixes carry the noise past the signature checks, into the WAV chunk reader and
        // the Ogg path. Without them nearly all input would be turned away at the first bytes.
        for (const std::string& prefix : {std::string(), std::string("RIFF\x00\x01\x00\x00WAVE", 12), std::string("OggS")}) {
            std::string error;
            ASSERT_FALSE(AudioSystem::DecodeClip(prefix + noise, "noise", error)) << "attempt " << attempt;
            ASSERT_FALSE(error.empty());
        }
    }
    std::string error;
    EXPECT_FALSE(VorbisDecoder::Decode("OggS", "stub", error));
    EXPECT_FALSE(error.empty());
    // Cleared so that the message of the previous failure cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(VorbisDecoder::Decode(Wav({1, 1, 48000, 16}, Int16Data({1})), "wav", error));
    EXPECT_FALSE(error.empty());
}

// ---- Mixing ------------------------------------------------------------------------------------

using Signal = std::function<std::pair<float, float>(int frame)>;

// Asks the signal for one left and right pair per frame and stores them interleaved, as clips hold
// their samples.
std::shared_ptr<const AudioClip> MakeClip(int frames, const Signal& signal) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const auto [l, r] = signal(i);
        samples.push_back(l);
        samples.push_back(r);
    }
    return std::make_shared<AudioClip>("generated", std::move(samples));
}

// The phase lets a test start away from zero, where silence and signal can be told apart.
std::shared_ptr<const AudioClip> Sine(double hertz, double seconds, double amplitude, double phase = 0.0) {
    return MakeClip(static_cast<int>(std::lround(seconds * kRate)), [=](int i) {
        const auto v = static_cast<float>(amplitude * std::sin(2.0 * kPi * hertz * i / kRate + phase));
        return std::make_pair(v, v);
    });
}

/// Pulls like a device would: in buffers of an awkward size, so that voices cross buffer edges.
std::vector<float> Pull(AudioMixer& mixer, int frames, int buffer = 97) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    // The last buffer is cut to what remains: 200 frames are pulled as 97, 97 and 6. The offset is
    // doubled because each frame holds two samples.
    for (int at = 0; at < frames; at += buffer) mixer.Mix(out.data() + at * 2, std::min(buffer, frames - at));
    return out;
}

TEST(AudioMixerTest, PitchOneReproducesTheClipScaledByVolume) {
    const auto clip = MakeClip(1000, [](int i) {
        return std::make_pair(0.7f * std::sin(i * 0.05f), 0.3f * std::cos(i * 0.031f));
    });
    for (float volume : {1.0f, 0.5f, 0.1f}) {
        AudioMixer mixer;
        // The fields are volume, pitch and loop.
        const VoiceId voice = mixer.Play(clip, {volume, 1.0f, false});
        const std::vector<float> out = Pull(mixer, 1200);
        for (int i = 0; i < 1200; ++i) {
            // The pull runs 200 frames past the clip, so the end must turn to silence inside a
            // buffer without repeating the last sample.
            const float l = i < 1000 ? clip->samples()[i * 2] * volume : 0.0f;
            const float r = i < 1000 ? clip->samples()[i * 2 + 1] * volume : 0.0f;
            ASSERT_NEAR(out[i * 2], l, 1e-6) << "volume " << volume << " frame " << i;
            ASSERT_NEAR(out[i * 2 + 1], r, 1e-6) << "volume " << volume << " frame " << i;
        }
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
}

// Looks at the left side only. Zero counts as positive, so a sample exactly on the axis is not
// counted as two crossings.
int ZeroCrossings(const std::vector<float>& stereo, int frames) {
    int crossings = 0;
    for (int i = 1; i < frames; ++i) {
        if ((stereo[(i - 1) * 2] < 0.0f) != (stereo[i * 2] < 0.0f)) ++crossings;
    }
    return crossings;
}

TEST(AudioMixerTest, PitchChangesDurationAndFrequency) {
    struct Case {
        float pitch;
        int frames; // a 0.1 s clip lasts 0.1 s / pitch
        double hertz;
    };
    const auto clip = Sine(440.0, 0.1, 0.5);
    for (const Case& c : {Case{0.5f, 9600, 220.0}, Case{1.0f, 4800, 440.0}, Case{2.0f, 2400, 880.0}}) {
        AudioMixer mixer;
        const VoiceId voice = mixer.Play(clip, {1.0f, c.pitch, false});
        std::vector<float> out;
        int played = 0;
        float frame[2];
        // The cap keeps a voice that never ends from hanging the test; the duration check then
        // fails.
        while (mixer.IsPlaying(voice) && played < 20000) {
            // One frame at a time, so the end is found to the frame and not to the buffer.
            mixer.Mix(frame, 1);
            out.push_back(frame[0]);
            out.push_back(frame[1]);
            ++played;
        }
        EXPECT_NEAR(played, c.frames, 1) << "pitch " << c.pitch;
        // A cycle crosses zero twice, so half the crossings over the seconds played gives hertz.
        const double measured = ZeroCrossings(out, played) / 2.0 / (played / static_cast<double>(kRate));
        // At each pitch the clip holds 44 cycles, or about 88 crossings. Missing one at an edge
        // shifts the result by about 1.1 percent, inside the 2.5 allowed.
        EXPECT_NEAR(measured, c.hertz, c.hertz * 0.025) << "pitch " << c.pitch;
    }
}

TEST(AudioMixerTest, LoopWrapsWithoutAGap) {
    // Four whole cycles, starting off zero so that a dropped or zeroed frame at the seam shows.
    const double hertz = 100.0;
    const double phase = 0.7;
    const auto clip = Sine(hertz, 0.04, 0.6, phase);
    for (float pitch : {1.0f, 0.7f, 1.3f}) {
        AudioMixer mixer;
        const VoiceId voice = mixer.Play(clip, {1.0f, pitch, true});
        // At pitch 1 this is three passes; at 0.7 and 1.3 it is 2.1 and 3.9, so each pitch crosses
        // the seam at least twice, between samples as well as on them.
        const int frames = static_cast<int>(clip->frames()) * 3;
        const std::vector<float> out = Pull(mixer, frames);
        for (int i = 0; i < frames; ++i) {
            // Whole cycles make the looped clip one endless sine, so a single formula holds across
            // the seams.
            const double ideal = 0.6 * std::sin(2.0 * kPi * hertz * pitch * i / kRate + phase);
            ASSERT_NEAR(out[i * 2], ideal, 1e-4) << "pitch " << pitch << " frame " << i;
        }
        EXPECT_TRUE(mixer.IsPlaying(voice));
    }
}

TEST(AudioMixerTest, PauseSilencesAndHoldsPosition) {
    // A ramp gives each frame its own value, so a sample tells exactly where playback stands.
    const auto clip = MakeClip(1000, [](int i) { return std::make_pair(i / 2000.0f, -i / 2000.0f); });
    AudioMixer mixer;
    const VoiceId voice = mixer.Play(clip, {1.0f, 1.0f, false});
    Pull(mixer, 100);
    const double held = mixer.Position(voice);
    EXPECT_NEAR(held, 100.0 / kRate, 1e-9);

    mixer.SetPaused(true);
    for (float v : Pull(mixer, 300)) ASSERT_EQ(v, 0.0f);
    // Both ways of moving time must respect the pause, the device's Mix and the frame-driven
    // Advance.
    mixer.Advance(500);
    EXPECT_EQ(mixer.Position(voice), held);
    EXPECT_TRUE(mixer.IsPlaying(voice));

    mixer.SetPaused(false);
    const std::vector<float> resumed = Pull(mixer, 10);
    // The first frame after the pause is frame 100, the one that was due when it began.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(resumed[i * 2], clip->samples()[(100 + i) * 2]);
}

TEST(AudioMixerTest, MasterVolumeScalesAndLoudSumsStayInRange) {
    const auto level = [](float v) { return MakeClip(4800, [v](int) { return std::make_pair(v, -v); }); };
    AudioMixer mixer;
    mixer.Play(level(0.6f), {1.0f, 1.0f, true});
    mixer.SetMasterVolume(0.5f);
    // Index 18 is the left side of the tenth and last frame: 0.6 times 0.5.
    EXPECT_FLOAT_EQ(Pull(mixer, 10)[18], 0.3f);

    mixer.SetMasterVolume(1.0f);
    for (int i = 0; i < 9; ++i) mixer.Play(level(0.9f), {1.0f, 1.0f, true});
    float previous = 0.0f;
    for (float v : Pull(mixer, 10)) {
        ASSERT_LE(std::fabs(v), 1.0f);
        ASSERT_GT(std::fabs(v), 0.99f); // 8.7 in, so nearly full scale out: bent, not wrapped or zeroed
        previous = v;
    }
    EXPECT_LT(previous, 0.0f); // the right side is negative and stays so
}

TEST(AudioMixerTest, VolumeChangeGlidesToItsTargetWithinABuffer) {
    const auto clip = MakeClip(48000, [](int) { return std::make_pair(0.5f, 0.5f); });
    AudioMixer mixer;
    const VoiceId voice = mixer.Play(clip, {1.0f, 1.0f, true});
    EXPECT_FLOAT_EQ(Pull(mixer, 10)[0], 0.5f);
    mixer.Update(voice, {0.5f, 1.0f, true});
    const std::vector<float> out = Pull(mixer, 200);
    // The first frame already lies between the old level and the new one; a jump straight to 0.25
    // would be heard as a click.
    EXPECT_GT(out[0], 0.25f);
    EXPECT_LT(out[0], 0.5f);
    // The glide has to be over by frame 64, and the level then stays at 0.5 times 0.5.
    for (int i = 64; i < 200; ++i) ASSERT_FLOAT_EQ(out[i * 2], 0.25f) << "frame " << i;
}

TEST(AudioMixerTest, AdvanceMovesVoicesAsMixDoes) {
    // The clip is 2000 frames and the six steps cover 3000. At pitch 0.75 a voice needs about 2667
    // of them and at 1.6 it needs 1250, so both reach the end or wrap within the run.
    const auto clip = Sine(300.0, 2000.0 / kRate, 0.5);
    for (float pitch : {0.75f, 1.6f}) {
        for (bool loop : {false, true}) {
            AudioMixer mixed;
            AudioMixer advanced;
            const VoiceId a = mixed.Play(clip, {1.0f, pitch, loop});
            const VoiceId b = advanced.Play(clip, {1.0f, pitch, loop});
            for (int step = 0; step < 6; ++step) {
                Pull(mixed, 500);
                advanced.Advance(500);
                // Advance is used when no device pulls, so it must end and wrap voices at the same
                // point as Mix.
                ASSERT_EQ(mixed.IsPlaying(a), advanced.IsPlaying(b)) << pitch << " " << loop << " " << step;
                ASSERT_NEAR(mixed.Position(a), advanced.Position(b), 1e-9) << pitch << " " << loop << " " << step;
            }
            // After all steps only a looping voice is left.
            EXPECT_EQ(advanced.IsPlaying(b), loop);
        }
    }
}

TEST(AudioMixerTest, StopAndUnknownVoices) {
    AudioMixer mixer;
    // Zero is the id that stands for no voice, returned when there is nothing to play.
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play(std::make_shared<AudioClip>("empty", std::vector<float>{}), {}), 0u);
    // With a phase of 1 the clip starts near 0.42, so the silence checked below cannot be the sine
    // passing through zero.
    const VoiceId voice = mixer.Play(Sine(440.0, 0.5, 0.5, 1.0), {});
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    for (float v : Pull(mixer, 100)) ASSERT_EQ(v, 0.0f);
    // A later voice must not answer to the stopped one's id, even when it takes over its slot.
    mixer.Collect();
    const VoiceId next = mixer.Play(Sine(440.0, 0.5, 0.5), {});
    EXPECT_NE(next, voice);
    mixer.Stop(voice);
    // A stale id must be ignored here too; otherwise the new voice would be silenced by volume 0.
    mixer.Update(voice, {0.0f, 1.0f, false});
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_EQ(mixer.playingCount(), 1);
}

TEST(AudioMixerTest, GameThreadChangesWhileTheDeviceMixes) {
    AudioMixer mixer;
    const auto clip = Sine(440.0, 0.01, 0.9);
    std::atomic<bool> done{false};
    std::atomic<int> buffers{0};
    std::atomic<bool> inRange{true};
    std::thread device([&] {
        std::vector<float> buffer(256 * 2);
        while (!done) {
            mixer.Mix(buffer.data(), 256);
            for (float v : buffer) {
                // Written as a negation so that a not-a-number sample, which fails each
                // comparison, is caught as well. The result goes into a flag that is checked after
                // the join.
                if (!(std::fabs(v) <= 1.0f)) inRange = false;
            }
            ++buffers;
            // A real device waits for its buffer to drain; spinning here would starve the game thread.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    // Like a game: a few dozen sounds at most, the oldest cut off, settings changed on the way.
    std::vector<VoiceId> recent(32, 0);
    // Runs until the device has mixed 300 buffers. The iteration limit ends the loop if that
    // thread stalls, and the buffer count below then fails.
    for (int i = 0; buffers < 300 && i < 10000000; ++i) {
        VoiceId& slot = recent[static_cast<std::size_t>(i) % recent.size()];
        // On the first round the slots hold 0, so this also calls Stop with no voice behind it.
        mixer.Stop(slot);
        // The pitch runs from 0.5 to 2.0 in steps of a quarter, and every third voice loops, so
        // some end by themselves while others must be stopped.
        slot = mixer.Play(clip, {0.8f, 0.5f + static_cast<float>(i % 7) * 0.25f, i % 3 == 0});
        mixer.Update(recent[static_cast<std::size_t>(i * 7) % recent.size()], {0.3f, 1.5f, i % 2 == 0});
        if (i % 50 == 0) mixer.Collect();
        if (i % 8 == 0) std::this_thread::yield();
    }
    // Must be set before the join, since the device thread leaves its loop only on this flag.
    done = true;
    device.join();
    EXPECT_GE(buffers, 300);
    EXPECT_TRUE(inRange);
    // Each Play follows a Stop of the same slot, so no more voices than slots can be playing.
    EXPECT_LE(mixer.playingCount(), 32);
    mixer.StopAll();
    EXPECT_EQ(mixer.playingCount(), 0);
}

// ---- Sources and the system in a headless runtime ----------------------------------------------

class MemoryReader : public AssetReader {
public:
    // Keyed by the full path with its extension, while LoadClip is given the path without one.
    std::map<std::string, std::string> files;
    // Mutable because ReadAsset is const but still has to record what was requested.
    mutable std::vector<std::string> asked;

    std::optional<std::string> ReadAsset(const std::string& path, std::string* error) const override {
        // Recorded before the lookup, so requests for missing files are remembered too.
        asked.push_back(path);
        auto it = files.find(path);
        if (it != files.end()) return it->second;
        if (error) *error = "no such file";
        return std::nullopt;
    }
};

class AudioRuntimeTest : public testing::Test {
protected:
    AudioRuntimeTest() {
        runtime.SetRenderBackend(&backend);
        runtime.resources().SetReader(&reader);
        // The sink refers to this fixture and its warnings list, so it may not stay installed
        // after the fixture is gone.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    // Runs before the members are destroyed, so what the runtime logs while shutting down goes to
    // the previous sink.
    ~AudioRuntimeTest() override { Log::SetSink(previousSink); }

    AudioSource* Speaker(std::shared_ptr<const AudioClip> clip, const std::function<void(AudioSource&)>& setup = {}) {
        GameObject& object = runtime.CreateObject("Speaker");
        auto* source = object.AddComponent<AudioSource>();
        source->clip = std::move(clip);
        // The setup runs before the object wakes, because playOnAwake is acted on at that moment.
        if (setup) setup(*source);
        runtime.WakePending();
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(1.0f / 60.0f);
    }
    AudioMixer& mixer() { return runtime.System<AudioSystem>().mixer(); }

    Runtime runtime;
    NullRenderBackend backend{1080, 1920};
    MemoryReader reader;
    std::vector<std::string> warnings;
    Log::Sink previousSink;
};

TEST_F(AudioRuntimeTest, LoadClipFindsTheFileAndWarnsOnceForAMissingOne) {
    reader.files["Sounds/button.wav"] = Wav({1, 1, 22050, 16}, Int16Data(Sine22050()));
    reader.files["Sounds/broken.wav"] = "RIFF\x04\x00\x00\x00WAVEjunk";
    reader.files["Sounds/music.ogg"] = "OggS not really";
    AudioSystem& audio = runtime.System<AudioSystem>();

    const auto button = audio.LoadClip("Sounds/button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name(), "Sounds/button");
    EXPECT_NEAR(button->length(), 0.1, 1e-9);
    // The same pointer means the clip was kept and not decoded again.
    EXPECT_EQ(audio.LoadClip("Sounds/button"), button);
    EXPECT_TRUE(warnings.empty());

    for (const char* path : {"Sounds/missing", "Sounds/broken", "Sounds/music"}) {
        warnings.clear();
        EXPECT_FALSE(audio.LoadClip(path)) << path;
        // The second failed load must stay quiet; otherwise a sound requested in each frame would
        // flood the log.
        EXPECT_FALSE(audio.LoadClip(path)) << path;
        ASSERT_EQ(warnings.size(), 1u) << path;
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    }
    EXPECT_NE(std::find(reader.asked.begin(), reader.asked.end(), "Sounds/missing.ogg"), reader.asked.end());
    // The file exists but does not decode, so finding this request shows that the warning came
    // after the Ogg name was tried.
    EXPECT_NE(std::find(reader.asked.begin(), reader.asked.end(), "Sounds/music.ogg"), reader.asked.end());

    AudioSource* source = Speaker(nullptr);
    source->SetClip("Sounds/button");
    EXPECT_EQ(source->clip, button);
}

TEST_F(AudioRuntimeTest, PlaybackEndsWhenTheClipHasPlayedAndLoopsGoOn) {
    struct Case {
        float pitch;
        bool loop;
        int frames;       // at 60 frames a second; the clip is 0.1 s
        bool playing;
        double clipTime;  // seconds into the clip when playing
    };
    // At pitch 1 the 0.1 s clip lasts 6 frames, at 0.5 it lasts 12 and at 2 it lasts 3. The checks
    // sit a frame to either side, where rounding cannot decide them. The looping case plays 1.05
    // s, ten passes and 0.05 s more.
    const std::vector<Case> cases = {
        {1.0f, false, 5, true, 5.0 / 60}, {1.0f, false, 7, false, 0.0},
        {0.5f, false, 11, true, 11.0 / 120}, {0.5f, false, 13, false, 0.0},
        {2.0f, false, 2, true, 4.0 / 60}, {2.0f, false, 4, false, 0.0},
        {1.0f, true, 63, true, 0.05},
    };
    const auto clip = Sine(440.0, 0.1, 0.5);
    for (const Case& c : cases) {
        AudioSource* source = Speaker(clip, [&](AudioSource& s) {
            s.pitch = c.pitch;
            s.loop = c.loop;
        });
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        Frames(c.frames);
        EXPECT_EQ(source->isPlaying(), c.playing) << "pitch " << c.pitch << " after " << c.frames << " frames";
        EXPECT_NEAR(source->time(), c.clipTime, 1e-3) << "pitch " << c.pitch << " after " << c.frames << " frames";
        source->gameObject().Destroy();
        // Destruction is carried out during a frame, so one is run before the next case adds its
        // speaker.
        Frames(1);
    }
}

TEST_F(AudioRuntimeTest, NullClipPlaysNothing) {
    AudioSource* source = Speaker(nullptr);
    source->Play();
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(mixer().playingCount(), 0);
}

TEST_F(AudioRuntimeTest, AnAttachedDeviceDrivesPlaybackAndHearsFieldChangesInTheFrame) {
    // From here the frames only pass on field changes, and time moves when Pull takes samples in
    // place of the device.
    runtime.System<AudioSystem>().AttachDevice(true);
    const auto level = MakeClip(kRate, [](int) { return std::make_pair(0.5f, 0.5f); });
    AudioSource* source = Speaker(level, [](AudioSource& s) {
        s.loop = true;
        s.playOnAwake = true;
    });
    ASSERT_TRUE(source->isPlaying());
    Frames(30);
    EXPECT_EQ(source->time(), 0.0f) << "frames must not move playback while a device pulls";
    // Index 254 is the left side of the last of 128 frames, by which time a volume glide has
    // finished.
    EXPECT_FLOAT_EQ(Pull(mixer(), 128)[254], 0.5f);

    source->volume = 0.5f;
    // Changed fields reach the mixer when a frame runs, so one is needed before each pull.
    Frames(1);
    EXPECT_FLOAT_EQ(Pull(mixer(), 128)[254], 0.25f);
    source->mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(Pull(mixer(), 128)[254], 0.0f);

    source->mute = false;
    source->pitch = 2.0f;
    Frames(1);
    const float before = source->time();
    Pull(mixer(), 480);
    // 480 frames are 0.01 s of output, which at pitch 2 is 0.02 s of the clip.
    EXPECT_NEAR(source->time() - before, 0.02f, 1e-5);

    source->loop = false;
    Frames(1);
    // Half a second of output at pitch 2 covers a full second, the whole length of the clip, so
    // the voice must end wherever it stood.
    Pull(mixer(), kRate / 2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioRuntimeTest, SourcesOfRemovedObjectsStop) {
    const auto clip = Sine(440.0, 0.1, 0.5);
    AudioSource* kept = Speaker(clip, [](AudioSource& s) { s.loop = true; });
    // Both sources share one clip, so stopping by clip instead of by voice would silence the one
    // that is kept.
    AudioSource* removed = Speaker(clip, [](AudioSource& s) { s.loop = true; });
    kept->Play();
    removed->Play();
    EXPECT_EQ(mixer().playingCount(), 2);
    removed->gameObject().Destroy();
    Frames(1);
    EXPECT_EQ(mixer().playingCount(), 1);
    EXPECT_TRUE(kept->isPlaying());
}

TEST_F(AudioRuntimeTest, TheBackgroundPausesPlayback) {
    AudioSource* source = Speaker(Sine(440.0, 1.0, 0.5));
    source->Play();
    Frames(6);
    const float playedBefore = source->time();
    EXPECT_NEAR(playedBefore, 0.1f, 1e-3);
    runtime.SetApplicationPaused(true);
    // Frames keep coming while the application is paused; the position must not follow them.
    Frames(30);
    EXPECT_TRUE(mixer().paused());
    EXPECT_EQ(source->time(), playedBefore);
    runtime.SetApplicationPaused(false);
    Frames(6);
    // Playback goes on from where it was held. The half second spent in the background is not
    // caught up.
    EXPECT_NEAR(source->time(), playedBefore + 0.1f, 1e-3);
}

} // namespace
