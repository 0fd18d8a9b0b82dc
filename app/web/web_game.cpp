#include "app/web/web_game.h"

#include "app/session/game_session.h"
#include "app/session/state_dump.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "frontend/main_menu.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/web/fetch_http_client.h"
#include "platform/web/persisted_preference_store.h"
#include "platform/web/persistent_folder.h"
#include "platform/web/web_device_services.h"
#include "platform/web/web_page.h"
#include "platform/web/web_share_sheet.h"
#include "platform/web/web_text_field.h"
#include "services/player_name.h"
#include "platform/services/share_sheet.h"
#include "platform/web/web_video_player.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace app {

namespace {
// Before the page has laid the canvas out: a phone held upright.
constexpr int kFallbackWidth = 1170;
constexpr int kFallbackHeight = 2532;
// Often enough that a visit's new pictures are kept when the tab is closed, seldom enough that the
// comparison of every kept file with browser storage costs nothing to speak of.
constexpr double kPersistRastersSeconds = 10.0;

std::uint64_t FreshSeed() {
    // The browser's crypto.getRandomValues underneath: two tabs opened at once still differ.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
} // namespace

std::unique_ptr<WebGame> WebGame::Create(const std::string& startScreen, bool skipIntroduction, std::string& error) {
    std::unique_ptr<WebGame> game(new WebGame());
    game->sdl_ = platform::SdlContext::Create(true, error);
    if (!game->sdl_) return nullptr;

    // The page's style sizes the canvas; the drawing surface is that many device pixels, so a
    // phone's screen gets its full sharpness.
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    platform::WebPage::CanvasCssSize(cssWidth, cssHeight);
    const double ratio = platform::WebPage::DevicePixelRatio();
    int width = static_cast<int>(std::lround(cssWidth * ratio));
    int height = static_cast<int>(std::lround(cssHeight * ratio));
    if (width <= 0 || height <= 0) {
        width = kFallbackWidth;
        height = kFallbackHeight;
    }
    game->window_ = platform::SdlWindow::Create("Binwhirl", width, height, error);
    if (!game->window_) return nullptr;

    GameSession::Config config;
    config.width = game->window_->width();
    config.height = game->window_->height();
    config.seed = FreshSeed();
    config.dataDir = kDataFolder;
    config.contentDir = kContentFolder;
    config.startScreen = startScreen;
    config.skipIntroduction = skipIntroduction;
    config.device = std::make_unique<platform::WebDeviceServices>(BINWHIRL_VERSION);
    // The page's own server keeps the clock: the player's device cannot move it.
    config.http = std::make_unique<platform::FetchHttpClient>();
    config.timeServiceUrl = platform::FetchHttpClient::PageOrigin();
    // The browser's own video element; the files wait on the site (see cmake/web.cmake).
    config.video = std::make_unique<platform::WebVideoPlayerFactory>(kVideoSiteFolder);
    // In a browser each change must also reach browser storage, or a closed tab forgets it.
    config.preferenceLayer = [](platform::FilePreferenceStore& files) -> std::unique_ptr<platform::PreferenceStore> {
        return std::make_unique<platform::PersistedPreferenceStore>(files);
    };
    game->session_ = GameSession::Create(std::move(config), error);
    if (!game->session_) return nullptr;
    if (!game->session_->CheckContent(error)) return nullptr;

    engine::Runtime& runtime = game->session_->runtime();
    platform::WebPage::KeepCanvasPixels();
    platform::WebPage::LeaveGlExtensionsOff();
    game->backend_ = platform::SdlRenderBackend::CreateForWindow(*game->window_, game->session_->assets(), error);
    if (!game->backend_) return nullptr;
    // Drawing without a GPU costs by the pixel; most frames change a small part of the screen.
    game->backend_->RedrawOnlyChanges(platform::WebPage::CanvasKeepsPixels());
    // The share button's capture reads the last frame back.
    game->backend_->KeepFramesForScreenshots(true);
    runtime.SetRenderBackend(game->backend_.get());
    game->shareSheet_ = std::make_unique<platform::WebShareSheet>();
    ShareSheet::SetCurrent(game->shareSheet_.get());
    game->textField_ = std::make_unique<platform::WebTextField>(static_cast<int>(PlayerName::kMostCharacters));
    game->textMeasurer_ = std::make_unique<platform::SdlTextMeasurer>(game->session_->assets());
    runtime.SetTextMeasurer(game->textMeasurer_.get());

    auto& audio = runtime.System<engine::AudioSystem>();
    std::string audioError;
    game->audio_ = platform::SdlAudioDevice::Open(audio.mixer(), audioError);
    if (game->audio_) {
        audio.AttachDevice(true);
        // Decoding every effect before the menu took most of a phone's start; each is decoded in
        // slices once the menu is up (see Frame), or when first played if that comes sooner.
        audio.DecodeEffectsLater();
    } else {
        engine::Log::Warning("no sound: " + audioError);
    }

    if (!game->session_->Boot()) {
        error = "there is no screen named " + startScreen;
        return nullptr;
    }
    // A tab opened in the background starts there.
    game->SetBackground(platform::WebPage::Hidden());
    game->lastFrameSeconds_ = platform::WebPage::NowSeconds();
    return game;
}

WebGame::~WebGame() {
    if (shareSheet_) ShareSheet::SetCurrent(nullptr);
}

void WebGame::SetHidden(bool hidden) { SetBackground(hidden); }

void WebGame::SetBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    session_->SetApplicationPaused(background);
    if (audio_) audio_->Pause(background);
    // Coming back, the clock starts again from now: the first frame must not carry the whole
    // time the page was out of sight.
    if (!background) lastFrameSeconds_ = platform::WebPage::NowSeconds();
}

void WebGame::Frame() {
    engine::Runtime& runtime = session_->runtime();
    const auto pumped = window_->PumpEvents(runtime.input());
    if (pumped.resized) backend_->Resize();
    textField_->Follow(runtime.input().text());
    for (int presses = platform::WebPage::TakeBackPresses(); presses > 0; --presses) runtime.input().QueueBack();
    SetBackground(platform::WebPage::Hidden() || pumped.paused);
    if (background_) return;

    const double now = platform::WebPage::NowSeconds();
    const double elapsed = now - lastFrameSeconds_;
    lastFrameSeconds_ = now;
    // The frame in which the menu comes into use still draws the start-up banner; the menu is on
    // the screen after the first frame that begins with it in use.
    const MainMenu* menuBefore = menuReadyShown_ ? nullptr : runtime.FindComponent<MainMenu>();
    const bool menuInUseBefore = menuBefore && menuBefore->IsInUse();
    session_->Step(static_cast<float>(elapsed));
    touches_.Record(runtime.input(), runtime.time().frameCount);
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        platform::WebPage::NotifyFirstFrame();
    }
    // The first frame is the start-up banner; what a player waits for is the menu they can tap,
    // drawn.
    if (!menuReadyShown_ && menuInUseBefore) {
        const MainMenu* menu = runtime.FindComponent<MainMenu>();
        if (menu && menu->IsInUse()) {
            menuReadyShown_ = true;
            platform::WebPage::NotifyMenuReady();
            return;
        }
    }
    if (!menuReadyShown_) return;
    // The sounds left waiting at the start, a little each frame once the menu is on the screen.
    runtime.System<engine::AudioSystem>().DecodeWaitingSlice();
    // The rasters made since are written to browser storage now and then (only changed files go):
    // the first time right after the menu is up, so that even a short first visit leaves its
    // menu's pictures for the next one.
    if (now >= nextPersistSeconds_) {
        nextPersistSeconds_ = now + kPersistRastersSeconds;
        platform::PersistentFolder::Persist();
    }
}

void WebGame::RedrawWhole() { backend_->RedrawLastFrameWhole(); }

double WebGame::LastDrawnPixels() const { return static_cast<double>(backend_->stats().lastDrawnPixels); }

std::string WebGame::StateJson() {
    engine::Runtime& runtime = session_->runtime();
    nlohmann::json state = DumpState(*session_);
    nlohmann::json web = touches_.ToJson(runtime.screenHeight());
    web["pixels"] = {runtime.screenWidth(), runtime.screenHeight()};
    web["background"] = background_;
    web["applicationPaused"] = runtime.applicationPaused();
    web["frameSeconds"] = runtime.time().unscaledDeltaTime;
    web["keepsPixels"] = platform::WebPage::CanvasKeepsPixels();
    web["shiftedFrames"] = backend_->stats().shiftedFrames;
    web["rastersReadBack"] = platform::SdlRasterDiskCache::LoadedThisRun();
    auto& audio = runtime.System<engine::AudioSystem>();
    web["sound"] = {{"effectsWaiting", audio.waitingEffects()}, {"voices", audio.mixer().playingCount()}};
    state["web"] = std::move(web);
    return StateText(state);
}

} // namespace app
