// The browser program: the game on the page's canvas, driven by the browser's animation frames.
// The page (web/) loads it once the content package and the code have arrived.
#include "app/session/options.h"
#include "app/web/web_game.h"
#include "engine/core/log.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/web/persistent_folder.h"
#include "platform/web/web_page.h"
#include "progression/player_state.h"

#include <memory>
#include <string>

namespace {

// Where the content package puts the rasters made at build time (cmake/web.cmake).
constexpr const char* kFirstRasters = "/first-rasters";

// Live as long as the page: the browser calls back into them after main has returned.
std::unique_ptr<app::WebGame> game;
app::Options options;

void Start(bool storageReadable) {
    if (!storageReadable) engine::Log::Warning("browser storage unavailable: preferences last only this visit");
    // The pictures' rasters are kept beside the preferences, so that a return visit reads its first
    // screen's pictures back instead of rasterising them again.
    if (storageReadable) platform::SdlRasterDiskCache::SetBrowserFolder(std::string(app::WebGame::kDataFolder) + "/cache");
    // The first menu's pictures come rasterised with the content package (web/first_rasters.txt).
    platform::SdlRasterDiskCache::SetShippedFolder(kFirstRasters);
    std::string error;
    game = app::WebGame::Create(options.startScreen, options.noIntro, error);
    if (!game) {
        platform::WebPage::ReportFailure(error);
        return;
    }
    // Before the first frame, in which the start-up screen makes the game manager that reads it.
    if (options.tutorialDone) PlayerState::MarkTutorialDone();
    platform::WebPage::Install([](bool hidden) { game->SetHidden(hidden); });
    platform::WebPage::SetStateProvider([] { return game->StateJson(); });
    platform::WebPage::SetWholeRedraw([] { game->RedrawWhole(); });
    platform::WebPage::SetDrawnPixels([] { return game->LastDrawnPixels(); });
    platform::WebPage::RunAnimationLoop([] { game->Frame(); });
}

} // namespace

int main(int argc, char** argv) {
    // The page passes the desktop's options; only the start screen, --no-intro and --tutorial-done
    // mean anything in a browser.
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        platform::WebPage::ReportFailure(error);
        return 1;
    }
    // Preferences from an earlier visit must be in place before the game reads any.
    platform::PersistentFolder::Mount(app::WebGame::kDataFolder, Start);
    return 0;
}
