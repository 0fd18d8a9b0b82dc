// From nothing to the first frame of the menu that takes a tap: the session made, its first screen
// opened and frames stepped until the play button answers. Once without drawing (a headless run),
// once drawing every frame with SDL's software renderer, which is what a window without a GPU and
// a headless screenshot run pay for their pictures.
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_button.h"
#include "flow/main_screen.h"
#include "platform/sdl/sdl_render_backend.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

void ColdStart(benchmark::State& state, HeadlessGame::Drawing drawing) {
    double frames = 0.0;
    double rasterisations = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        auto game = HeadlessGame::Boot(1080, 2340, error, drawing);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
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
        const auto end = std::chrono::steady_clock::now();
        if (!MenuIsInteractive(rt)) {
            state.SkipWithError("the menu did not open");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        frames = frame;
        if (auto* software = game->softwareBackend()) rasterisations = static_cast<double>(software->stats().rasterisations);
    }
    state.counters["frames"] = frames;
    state.counters["rasterisations"] = rasterisations;
    Log::SetMinimumLevel(LogLevel::Info);
}

void ColdStartToMenuHeadless(benchmark::State& state) { ColdStart(state, HeadlessGame::Drawing::None); }
void ColdStartToMenuSoftwareDrawn(benchmark::State& state) { ColdStart(state, HeadlessGame::Drawing::Software); }

} // namespace

BENCHMARK(ColdStartToMenuHeadless)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStartToMenuSoftwareDrawn)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
