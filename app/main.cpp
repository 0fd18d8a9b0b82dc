// The desktop program: a window with sound, or a headless run for bots, tests and screenshots.
#include "app/session/game_session.h"
#include "app/session/options.h"
#include "app/session/replay.h"
#include "app/session/state_dump.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/render/render_backend.h"
#include "platform/http/curl_http_client.h"
#include "platform/services/device_clock.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_device_services.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/storage/file_preference_store.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "binwhirl: %s\n", message.c_str());
    return 1;
}

bool ReadFile(const std::string& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace

int main(int argc, char** argv) {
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
        if (!ReadFile(options.replayFile, text, error)) return Fail(error);
        if (!app::Replay::Parse(text, options.replayFile, replay, error)) return Fail(error);
    }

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
    config.seed = options.seedGiven ? options.seed : static_cast<std::uint64_t>(SDL_GetPerformanceCounter());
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
    auto session = app::GameSession::Create(std::move(config), error);
    if (!session) return Fail(error);
    if (!session->CheckContent(error)) return Fail(error);
    if (options.tutorialDone) session->preferences().SetInt("isTutoEnabled", 1);
    engine::Runtime& runtime = session->runtime();

    std::unique_ptr<engine::RenderBackend> backend;
    if (window) {
        backend = platform::SdlRenderBackend::CreateForWindow(*window, session->assets(), error);
    } else if (!options.screenshotFile.empty()) {
        backend = platform::SdlRenderBackend::CreateOffscreen(options.width, options.height, session->assets(), error);
    } else {
        backend = std::make_unique<engine::NullRenderBackend>(options.width, options.height);
    }
    if (!backend) return Fail(error);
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
        } else {
            engine::Log::Warning("no sound: " + error);
        }
    }

    if (!session->Boot()) return Fail("no screen named " + options.startScreen);
    const long screenshotAt = options.screenshotAt >= 0 ? options.screenshotAt : options.frames;
    bool screenshotTaken = false;
    std::uint64_t lastTicks = SDL_GetPerformanceCounter();
    const double tickSeconds = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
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
            const std::uint64_t now = SDL_GetPerformanceCounter();
            dt = static_cast<float>(static_cast<double>(now - lastTicks) * tickSeconds);
            lastTicks = now;
            if (pumped.paused) {
                SDL_Delay(50); // in the background: keep the loop alive, spend nothing
                continue;
            }
        }
        replay.Apply(frame, runtime.input(), runtime.surfaceHeight());
        session->Step(dt);
        if (!options.screenshotFile.empty() && frame == screenshotAt) {
            if (!backend->SaveScreenshot(options.screenshotFile, error)) return Fail(options.screenshotFile + ": " + error);
            screenshotTaken = true;
        }
    }
    if (!options.screenshotFile.empty() && !screenshotTaken) {
        return Fail(options.screenshotFile + ": frame " + std::to_string(screenshotAt) + " was never reached");
    }
    if (options.dumpState) std::cout << app::DumpState(*session).dump() << std::endl;
    return 0;
}
