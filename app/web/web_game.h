#pragma once

#include "app/web/touch_journal.h"

#include <memory>
#include <string>

namespace platform {
class SdlAudioDevice;
class SdlContext;
class SdlRenderBackend;
class SdlTextMeasurer;
class SdlWindow;
class WebShareSheet;
class WebTextField;
} // namespace platform

namespace app {

class GameSession;

/// The game in a browser tab: the SDL platform on the page's canvas, preferences in browser
/// storage (the session's preference layer), and the page's lifecycle as the application's
/// (hidden is in the background).
class WebGame {
public:
    /// Where preferences are kept; mounted as persistent browser storage before Create.
    static constexpr const char* kDataFolder = "/persistent";
    /// Where the packed content is mounted (see cmake/web.cmake).
    static constexpr const char* kContentFolder = "/content";
    /// Where the site keeps the content files left out of the package (videos), fetched when first
    /// needed; relative to the page.
    static constexpr const char* kVideoSiteFolder = "content/";

    /// startScreen: opened instead of the game's first screen when not empty.
    static std::unique_ptr<WebGame> Create(const std::string& startScreen, bool skipIntroduction, std::string& error);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// One animation frame of the browser.
    void Frame();
    /// The page went out of sight (tab switched, phone locked) or came back.
    void SetHidden(bool hidden);
    /// The desktop's --dump-state object, plus what the browser adds (see StateJson in the .cpp).
    std::string StateJson();
    /// The last frame again over all of the canvas (for the browser tests).
    void RedrawWhole();
    /// Pixels the last animation frame drew again (none where it changed nothing).
    double LastDrawnPixels() const;

private:
    WebGame() = default;
    void SetBackground(bool background);

    // Declared in the order they must be made; they go in reverse.
    std::unique_ptr<platform::SdlContext> sdl_;
    std::unique_ptr<platform::SdlWindow> window_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<platform::SdlRenderBackend> backend_;
    std::unique_ptr<platform::SdlTextMeasurer> textMeasurer_;
    std::unique_ptr<platform::SdlAudioDevice> audio_;
    std::unique_ptr<platform::WebShareSheet> shareSheet_;
    std::unique_ptr<platform::WebTextField> textField_;
    TouchJournal touches_;
    double lastFrameSeconds_ = 0.0;
    /// When the rasters kept since are next copied to browser storage (0: on the frame after the
    /// menu is ready).
    double nextPersistSeconds_ = 0.0;
    bool background_ = false;
    bool firstFrameShown_ = false;
    bool menuReadyShown_ = false;
};

} // namespace app
