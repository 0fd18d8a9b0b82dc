// The desktop program: a window with sound, or a headless run for bots, tests and screenshots.
#include "app/bot/bot_player.h"
#include "app/session/game_session.h"
#include "app/session/options.h"
#include "app/session/replay.h"
#include "app/session/state_dump.h"
#include "engine/audio/audio_system.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/render/render_backend.h"
#include "platform/http/curl_http_client.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/storage/file_preference_store.h"
#include "platform/services/device_clock.h"
#include "platform/services/platform_services.h"
#include "platform/video/ffmpeg/ffmpeg_video_player.h"
#include "platform/sdl/desktop_share_sheet.h"
#include "platform/sdl/kept_gl_answer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_device_services.h"
#include "platform/sdl/sdl_gl_probe.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/starting_gl_answer.h"
#include "platform/storage/file_preference_store.h"
#include "progression/player_state.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>

namespace {

// Far longer than a driver takes to open a context; past it the window's renderer asks for itself.
constexpr int kGlProbeWaitMs = 3000;
// Two seconds into a run that started on a kept answer: when the probe's own is asked for.
constexpr long kKeptGlCheckFrame = 120;
// The first frame opens the first screen and the second draws it; the sounds wait for neither.
constexpr long kFirstSoundDecodingFrame = 3;

#ifdef __GLIBC__
constexpr int kOwnMappingBytes = 256 * 1024;
#endif

int Fail(const std::string& message) {
    std::fprintf(stderr, "binwhirl: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures, their drawn-size copies and rendered texts are megabytes each and come and go as the
    // screens change. glibc would move its threshold for mapping a block of its own up past their
    // sizes after the first is freed, and from then on carve them from the heap, whose holes it cannot
    // hand back: the program grew by tens of megabytes over a game that way. Fixed, every block that
    // large is a mapping of its own, returned whole when freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    app::Options options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) return Fail(error);
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("binwhirl %s\n", BINWHIRL_VERSION);
        return 0;
    }

    app::Replay replay;
    if (!options.replayFile.empty()) {
        std::string text;
        if (!app::Replay::ReadFile(options.replayFile, text, error)) return Fail(error);
        if (!app::Replay::Parse(text, options.replayFile, replay, error)) return Fail(error);
    }

    // Started before SDL, and answered while the content loads: whether the display's OpenGL draws on
    // the CPU, learnt without loading its driver here (see SdlGlProbe). A start on a display where
    // the run before learnt that it does takes that at once and lets the probe confirm it for the
    // next start, behind its own: waiting for the child is most of the time a start with kept
    // rasters takes.
    const char* rendererAsked = std::getenv("BINWHIRL_RENDERER");
    const bool rendererChosenHere =
        !options.headless &&
        platform::ParseRendererChoice(rendererAsked ? rendererAsked : "") == platform::RendererChoice::Automatic;
    const platform::KeptGlAnswer keptGl(rendererChosenHere ? platform::KeptGlAnswer::DefaultFile() : std::filesystem::path{});
    const std::optional<std::string> keptAnswer = keptGl.Read();
    // A first start on a machine without a GPU need not wait either (see StartingGlAnswer).
    const std::optional<std::string> startingGl =
        rendererChosenHere ? platform::StartingGlAnswer(keptAnswer) : std::optional<std::string>{};
    std::optional<platform::SdlGlProbe> glProbe;
    if (rendererChosenHere) glProbe.emplace(platform::SdlGlProbe::Start(startingGl.has_value()));
    // The probe's answer, kept for the next start when it differs from what was kept.
    const auto answerProbe = [&] {
        std::optional<std::string> answer = glProbe ? glProbe->Answer(kGlProbeWaitMs) : std::nullopt;
        glProbe.reset();
        if (answer && answer != keptAnswer) keptGl.Store(*answer);
        return answer;
    };

    // Headless runs need SDL only to draw screenshots in software; they never open a display.
    auto sdl = platform::SdlContext::Create(!options.headless, error);
    if (!sdl) return Fail(error);

    std::unique_ptr<platform::SdlWindow> window;
    if (!options.headless) {
        window = platform::SdlWindow::Create("Binwhirl", options.width, options.height, error);
        if (!window) return Fail(error);
    }

    app::GameSession::Config config;
    config.width = window ? window->width() : options.width;
    config.height = window ? window->height() : options.height;
    config.seed = options.seedGiven ? options.seed : platform::SdlClock::Ticks();
    config.dataDir = options.dataDir;
    config.contentDir = options.contentDir;
    config.language = options.language;
    config.startScreen = options.startScreen;
    if (!options.headless) config.device = std::make_unique<platform::SdlDeviceServices>(BINWHIRL_VERSION);
    // A headless run replays the same way every time: no network unless given a time service to ask,
    if (!options.headless || !options.timeService.empty()) config.http = std::make_unique<platform::CurlHttpClient>();
    config.timeServiceUrl = options.timeService;
    // and the device's clock stands still, so that what the timed gift stores is the same too.
    if (options.headless) config.clock = std::make_unique<platform::ManualDeviceClock>();
    config.skipIntroduction = options.noIntro;
    // Headless runs without a picture keep the frame clock's player: no decoding to wait for.
    if (!options.headless || !options.screenshotFile.empty() || !options.recordDir.empty()) {
        const auto content = options.contentDir.empty() ? app::GameSession::DefaultContentDir() : std::filesystem::path(options.contentDir);
        config.video = std::make_unique<platform::FfmpegVideoPlayerFactory>(content, options.headless);
    }
    auto session = app::GameSession::Create(std::move(config), error);
    if (!session) return Fail(error);
    if (!session->CheckContent(error)) return Fail(error);
    if (options.tutorialDone) PlayerState::MarkTutorialDone();
    engine::Runtime& runtime = session->runtime();
    // A window saves a shared picture among the player's pictures and opens it; a headless run keeps
    // it in its own data folder, where a test or a bug report can look at it, and opens nothing.
    platform::DesktopShareSheet shareSheet(
        window ? platform::DesktopShareSheet::PicturesFolder() : platform::PlatformServices::Current().dataFolder / "Pictures", window != nullptr);
    ShareSheet::SetCurrent(&shareSheet);

    std::unique_ptr<engine::RenderBackend> backend;
    if (window) {
        const std::optional<std::string> knownGl = startingGl ? startingGl : answerProbe();
        backend = platform::SdlRenderBackend::CreateForWindow(*window, session->assets(), error, knownGl);
    } else if (!options.screenshotFile.empty() || !options.recordDir.empty()) {
        backend = platform::SdlRenderBackend::CreateOffscreen(options.width, options.height, session->assets(), error);
    } else {
        backend = std::make_unique<engine::NullRenderBackend>(options.width, options.height);
    }
    if (!backend) return Fail(error);
    // Also for the captures the share button asks for, which read the last frame back.
    if (window) {
        static_cast<platform::SdlRenderBackend&>(*backend).KeepFramesForScreenshots(true);
    }
    runtime.SetRenderBackend(backend.get());
    // Also headless without a screenshot: a state dump must show the layout that a window would.
    platform::SdlTextMeasurer textMeasurer(session->assets());
    runtime.SetTextMeasurer(&textMeasurer);

    std::unique_ptr<platform::SdlAudioDevice> audioDevice;
    if (!options.headless) {
        auto& audio = runtime.System<engine::AudioSystem>();
        audioDevice = platform::SdlAudioDevice::Open(audio.mixer(), error);
        if (audioDevice) {
            audio.AttachDevice(true);
            // Decoding every effect took a sixth of a window's start, before its first screen: as
            // in the browser, each is decoded a slice a frame once the first screen is up, or when first played.
            audio.DecodeEffectsLater();
        } else {
            engine::Log::Warning("no sound: " + error);
        }
    }

    std::unique_ptr<app::BotPlayer> bot;
    if (options.bot) {
        app::BotPlayer::PrepareStore(session->preferences(), *app::BotPlayer::ModeNamed(options.botMode));
        bot = std::make_unique<app::BotPlayer>(runtime);
        bot->LoseAtScore(options.botLoseAt);
    }
    if (!session->Boot()) return Fail("no screen named " + options.startScreen);
    const long screenshotAt = options.screenshotAt >= 0 ? options.screenshotAt : options.frames;
    bool screenshotTaken = false;
    double runSeconds = 0.0;
    std::uint64_t lastTicks = platform::SdlClock::Ticks();
    const double tickSeconds = platform::SdlClock::SecondsPerTick();
    // A window's loop keeps to the display's rate, and to 20 frames a second while nothing on the
    // screen moves or the screen says nothing on it needs more (the idle menu, whose scenery looks
    // the same at that rate while a software-drawn frame costs several milliseconds). 20 Hz stays
    // within the frame step's cap and the physics' catch-up, so game time keeps up with the clock.
    // An event wakes the loop at once. Headless runs step as fast as they can.
    engine::FramePacer pacer(window ? 1.0 / window->RefreshRate() : 1.0 / 60.0);
    pacer.SetCalmPeriod(1.0 / 20.0);
    pacer.SetIdlePeriod(1.0 / 20.0);
    for (long frame = 1; options.frames < 0 || frame <= options.frames; ++frame) {
        float dt = 1.0f / 60.0f;
        if (window) {
            const auto pumped = window->PumpEvents(runtime.input());
            if (pumped.quit) break;
            if (pumped.resized) static_cast<platform::SdlRenderBackend&>(*backend).Resize();
            if (pumped.pauseChanged) {
                session->SetApplicationPaused(pumped.paused);
                if (audioDevice) audioDevice->Pause(pumped.paused);
            }
            const std::uint64_t now = platform::SdlClock::Ticks();
            dt = static_cast<float>(static_cast<double>(now - lastTicks) * tickSeconds);
            lastTicks = now;
            if (pumped.paused) {
                platform::SdlClock::Sleep(50); // in the background: keep the loop alive, spend nothing
                continue;
            }
        }
        replay.Apply(frame, runtime.input(), runtime.surfaceHeight());
        if (bot) bot->BeforeFrame();
        session->Step(dt);
        if (audioDevice && frame >= kFirstSoundDecodingFrame) runtime.System<engine::AudioSystem>().DecodeWaitingSlice();
        if (bot) bot->AfterFrame();
        // Long done by now, and the start it yielded to is over.
        if (glProbe && frame == kKeptGlCheckFrame) answerProbe();
        runSeconds += static_cast<double>(dt);
        const bool timeUp = options.seconds >= 0.0 && runSeconds >= options.seconds;
        if (window) {
            const bool changed = static_cast<platform::SdlRenderBackend&>(*backend).lastFrameChanged();
            const double wait = pacer.FrameEnded(static_cast<double>(platform::SdlClock::Ticks()) * tickSeconds, changed,
                                                  runtime.calmFrame());
            if (wait > 0.0) platform::SdlClock::WaitForEvent(static_cast<int>(wait * 1000.0));
        }
        if (!options.screenshotFile.empty() && (frame == screenshotAt || (timeUp && options.screenshotAt < 0))) {
            if (!backend->SaveScreenshot(options.screenshotFile, error)) return Fail(options.screenshotFile + ": " + error);
            screenshotTaken = true;
        }
        if (!options.recordDir.empty()) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%05ld.png", frame);
            const std::string file = (std::filesystem::path(options.recordDir) / name).string();
            if (!backend->SaveScreenshot(file, error)) return Fail(file + ": " + error);
        }
        if (timeUp) break;
    }
    if (!options.screenshotFile.empty() && !screenshotTaken) {
        return Fail(options.screenshotFile + ": frame " + std::to_string(screenshotAt) + " was never reached");
    }
    if (options.dumpState) std::cout << app::StateText(app::DumpState(*session)) << std::endl;
    return 0;
}
