// From nothing to the first frame of the menu that takes a tap: the session made, its first screen
// opened and frames stepped until the play button answers. Once without drawing (a headless run),
// and drawing every frame with SDL's software renderer, which is what a window without a GPU and
// a headless screenshot run pay for their pictures: on a first start, with no rasters kept in the
// user's cache folder, and on a start after one that kept them.
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_button.h"
#include "flow/main_screen.h"
#include "platform/sdl/sdl_render_backend.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace engine;

bool MenuIsInteractive(Runtime& rt) {
    if (rt.currentScreen() != kMainScreen) return false;
    GameObject* play = rt.Find("PlayButton");
    if (!play || !play->activeInHierarchy()) return false;
    const auto* button = play->GetComponent<UIButton>();
    return !button || button->IsInteractable();
}

/// The user's cache folder for the benchmark's runs, empty or kept from the run before; the
/// folder that was set before comes back with it.
class CacheFolder {
public:
    CacheFolder() {
        if (const char* before = getenv("XDG_CACHE_HOME")) before_ = before;
        folder_ = std::filesystem::temp_directory_path() / ("binwhirl-bench-cache-" + std::to_string(getpid()));
        Empty();
        setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
    }
    ~CacheFolder() {
        Empty();
        if (before_) {
            setenv("XDG_CACHE_HOME", before_->c_str(), 1);
        } else {
            unsetenv("XDG_CACHE_HOME");
        }
    }
    void Empty() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
    std::optional<std::string> before_;
};

enum class Kept { None, FromTheRunBefore };

/// False with the benchmark skipped when the game did not reach its menu.
bool StartToMenu(benchmark::State& state, HeadlessGame::Drawing drawing, double& frames, double& rasterisations) {
    std::string error;
    auto game = HeadlessGame::Boot(1080, 2340, error, drawing);
    if (!game) {
        state.SkipWithError(error.c_str());
        return false;
    }
    Runtime& rt = game->runtime();
    game->session().Boot();
    int frame = 0;
    while (frame < 600 && !MenuIsInteractive(rt)) {
        rt.Frame(1.0f / 60.0f);
        ++frame;
    }
    // The frame that opened the menu drew the screen before it: the next one shows the menu.
    rt.Frame(1.0f / 60.0f);
    ++frame;
    if (!MenuIsInteractive(rt)) {
        state.SkipWithError("the menu did not open");
        return false;
    }
    frames = frame;
    if (auto* software = game->softwareBackend()) rasterisations = static_cast<double>(software->stats().rasterisations);
    return true;
}

void ColdStart(benchmark::State& state, HeadlessGame::Drawing drawing, Kept kept = Kept::None) {
    double frames = 0.0;
    double rasterisations = 0.0;
    CacheFolder cache;
    for (auto _ : state) {
        if (kept == Kept::None) {
            cache.Empty();
        } else {
            // The run before, untimed: it keeps the menu's rasters.
            cache.Empty();
            if (!StartToMenu(state, drawing, frames, rasterisations)) return;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!StartToMenu(state, drawing, frames, rasterisations)) return;
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["frames"] = frames;
    state.counters["rasterisations"] = rasterisations;
    Log::SetMinimumLevel(LogLevel::Info);
}

void ColdStartToMenuHeadless(benchmark::State& state) { ColdStart(state, HeadlessGame::Drawing::None); }
void ColdStartToMenuSoftwareDrawn(benchmark::State& state) { ColdStart(state, HeadlessGame::Drawing::Software); }
void ColdStartToMenuSoftwareDrawnRastersKept(benchmark::State& state) {
    ColdStart(state, HeadlessGame::Drawing::Software, Kept::FromTheRunBefore);
}

} // namespace

BENCHMARK(ColdStartToMenuHeadless)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStartToMenuSoftwareDrawn)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStartToMenuSoftwareDrawnRastersKept)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
