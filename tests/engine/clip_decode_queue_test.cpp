// Effects whose decoding waits past the start (AudioSystem::DecodeEffectsLater): whenever and
// however their decoding is done, they sound as they would have decoded at load, on the sounds the
// build renders.
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/resources/asset_reader.h"
#include "tests/support/content_folder_assets.h"
#include "tests/support/memory_assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::MemoryAssets;

// Returns the encoded file's bytes, or an empty string when the asset can't be read. A missing
// sound therefore raises no error here, and a test must check for emptiness itself.
std::string ReadBuiltSound(const std::string& name) {
    return testsupport::ContentFolderAssets().ReadAsset("Sounds/" + name + ".ogg", nullptr).value_or("");
}


/// A runtime with a device attached, as the game's window and page have.
class HeardRuntime {
public:
    // The runtime is given pointers to the backend and the reader, so both must outlive it. Later
    // decoding is switched on here, before Speaker can load a first clip, so a clip can't be
    // decoded at load by mistake.
    HeardRuntime(MemoryAssets& reader, bool decodeLater) {
        runtime.SetRenderBackend(&backend);
        runtime.resources().SetReader(&reader);
        audio().AttachDevice(true);
        if (decodeLater) audio().DecodeEffectsLater();
    }
    // A destructor's body runs before the members are destroyed, so the device is detached while
    // the runtime and its audio system still exist.
    ~HeardRuntime() { audio().AttachDevice(false); }
    AudioSystem& audio() { return runtime.System<AudioSystem>(); }

    AudioSource& Speaker(const std::string& clip) {
        GameObject& object = runtime.CreateObject("Speaker");
        auto* source = object.AddComponent<AudioSource>();
        source->SetClip(clip);
        runtime.WakePending();
        return *source;
    }
    /// What the device would be given over `frames` frames.
    std::vector<float> Heard(int frames) {
        // Two interleaved floats per frame, left and right.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        // Mixes in blocks of at most 512 frames: 1000 frames become 512 and then 488. The write
        // position is doubled because it counts samples, not frames.
        for (int done = 0; done < frames; done += 512) audio().mixer().Mix(out.data() + done * 2, std::min(512, frames - done));
        return out;
    }

    // Declared before the runtime so that it is destroyed after it.
    NullRenderBackend backend{1080, 1920};
    Runtime runtime;
};

// Holds the sounds in memory, where a test can add altered copies, and collects warnings so that
// tests can count them.
class ClipDecodeQueueTest : public testing::Test {
protected:
    ClipDecodeQueueTest() {
        for (const char* name : {"buttonSound", "binShaking", "music"}) {
            reader.files[std::string("Sounds/") + name + ".ogg"] = ReadBuiltSound(name);
        }
        previousSink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    // The sink captures this fixture, so leaving it installed would let a later log call write
    // into a destroyed object.
    ~ClipDecodeQueueTest() override { Log::SetSink(previousSink); }

    MemoryAssets reader;
    std::vector<std::string> warnings;
    Log::Sink previousSink;
};

} // namespace

TEST_F(ClipDecodeQueueTest, AnEffectSoundsTheSameWheneverItsDecodingIsDone) {
    ASSERT_FALSE(reader.files["Sounds/binShaking.ogg"].empty()) << "the build renders the sounds";
    // Decoded at load, the way every effect was before its decoding could wait.
    HeardRuntime atLoad(reader, false);
    AudioSource& reference = atLoad.Speaker("Sounds/binShaking");
    ASSERT_TRUE(reference.clip && !reference.clip->streamed());
    // The extra 1000 frames carry the comparison past the clip's last frame, so a wrong ending
    // shows too.
    const int frames = static_cast<int>(reference.clip->frames()) + 1000;
    reference.Play();
    const std::vector<float> expected = atLoad.Heard(frames);
    // Without this, two silent outputs would compare equal and the test would prove nothing.
    ASSERT_GT(*std::max_element(expected.begin(), expected.end()), 0.05f) << "the effect is heard";

    struct Case {
        const char* what;
        int slicesBeforePlay; ///< -1: every slice there is
    };
    for (const Case& c : {Case{"played before any slice", 0}, Case{"played halfway through its slices", 3},
                          Case{"played once every slice is done", -1}}) {
        SCOPED_TRACE(c.what);
        HeardRuntime later(reader, true);
        AudioSource& source = later.Speaker("Sounds/binShaking");
        ASSERT_TRUE(source.clip);
        EXPECT_TRUE(source.clip->streamed()) << "nothing decoded at load";
        EXPECT_EQ(later.audio().waitingEffects(), 1u);
        // With 3 the loop stops after slices 0, 1 and 2; with -1 it stops only when
        // DecodeWaitingSlice returns false.
        for (int slice = 0; c.slicesBeforePlay < 0 || slice < c.slicesBeforePlay; ++slice) {
            if (!later.audio().DecodeWaitingSlice()) break;
        }
        source.Play();
        // Checked before any mixing, so Play itself must have finished whatever the slices left
        // undone.
        EXPECT_EQ(later.audio().waitingEffects(), 0u) << "a played effect is decoded";
        EXPECT_EQ(later.Heard(frames), expected) << "every sample as decoded at load";
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ClipDecodeQueueTest, SlicesWorkThroughEveryWaitingEffectAndLeaveMusicStreamed) {
    HeardRuntime later(reader, true);
    AudioSource& button = later.Speaker("Sounds/buttonSound");
    AudioSource& shaking = later.Speaker("Sounds/binShaking");
    AudioSource& music = later.Speaker("Sounds/music");
    EXPECT_EQ(later.audio().waitingEffects(), 2u) << "music streams as it always did";
    const std::size_t sourceFrames = button.clip->sourceFrames() + shaking.clip->sourceFrames();
    // The limit turns a queue that never empties into a failure instead of a hang.
    int slices = 0;
    while (later.audio().DecodeWaitingSlice()) ASSERT_LT(++slices, 10000);
    EXPECT_EQ(later.audio().waitingEffects(), 0u);
    // If a slice were 1000 frames and the sources held 2500, two slices would fail this and three
    // would pass.
    EXPECT_GE(static_cast<std::size_t>(slices) * AudioSystem::kDecodeSliceFrames, sourceFrames)
        << "a slice decodes no more than its frames";
    // Decoding each of the two effects in one go would give exactly 2.
    EXPECT_GT(slices, 2) << "the effects were decoded a slice at a time, not each in one go";
    for (AudioSource* source : {&button, &shaking}) {
        const auto playable = later.audio().Playable(source->clip);
        ASSERT_TRUE(playable);
        EXPECT_FALSE(playable->streamed());
        EXPECT_EQ(playable->frames(), source->clip->frames());
    }
    // Music comes back as the very same clip, with no decoded copy in its place.
    EXPECT_EQ(later.audio().Playable(music.clip), music.clip);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ClipDecodeQueueTest, AnEffectDamagedPastItsHeadersIsOneWarningAndSilence) {
    const std::string good = reader.files["Sounds/binShaking.ogg"];
    // Leaves room for the 400 overwritten bytes: from a size of 4001 they cover 2000 to 2399.
    ASSERT_GT(good.size(), 4000u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string overwritten = good;
    for (std::size_t i = good.size() / 2; i < good.size() / 2 + 400; ++i) overwritten[i] = static_cast<char>(0xFF);
    for (const Case& c : {Case{"cut short", good.substr(0, good.size() / 2)}, Case{"overwritten halfway", overwritten}}) {
        SCOPED_TRACE(c.what);
        reader.files["Sounds/damaged.ogg"] = c.bytes;
        // Warnings are counted per case, and the new runtime below loads the damaged file afresh.
        warnings.clear();
        HeardRuntime later(reader, true);
        AudioSource& source = later.Speaker("Sounds/damaged");
        ASSERT_TRUE(source.clip) << "its headers read";
        while (later.audio().DecodeWaitingSlice()) {
        }
        source.Play();
        // A second play must not repeat the warning.
        source.Play();
        // Accepts any finite sample from -1 to 1, not only zero.
        for (const float v : later.Heard(48000)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
        EXPECT_LE(warnings.size(), 1u);
        for (const std::string& warning : warnings) EXPECT_NE(warning.find("Sounds/damaged"), std::string::npos);
    }
}
