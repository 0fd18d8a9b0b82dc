// Keeping a raster between runs and reading it back: a first visit in the browser writes every
// raster of the menu before its first frame, a return visit reads them. Measured on the largest
// picture of the menu, the sky, at the size a 1170 pixel wide phone screen draws it.
#include "app/session/game_session.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/sdl_raster_pool.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

constexpr int kWidth = 1170;
constexpr int kHeight = 4160;

struct Sky {
    std::string document;
    platform::SdlSurfacePtr raster;
};

const Sky& TheSky() {
    static const Sky sky = [] {
        Sky made;
        std::ifstream in(app::GameSession::DefaultContentDir() / "Skies/sky1.svg", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        made.document = text.str();
        std::string error;
        made.raster = platform::SdlRasterPool::Rasterise(made.document, kWidth, kHeight, error);
        return made;
    }();
    return sky;
}

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("binwhirl-raster-keeping-bench-" + std::to_string(::getpid()));
}

void StoreSky(benchmark::State& state) {
    const Sky& sky = TheSky();
    if (!sky.raster) {
        state.SkipWithError("the sky could not be rasterised");
        return;
    }
    platform::SdlRasterDiskCache disk(Folder());
    for (auto _ : state) disk.Store(sky.document, kWidth, kHeight, *sky.raster);
    std::error_code ec;
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(disk.FileFor(sky.document, kWidth, kHeight), ec)) / 1000.0;
    std::filesystem::remove_all(Folder(), ec);
}

void LoadSky(benchmark::State& state) {
    const Sky& sky = TheSky();
    if (!sky.raster) {
        state.SkipWithError("the sky could not be rasterised");
        return;
    }
    platform::SdlRasterDiskCache disk(Folder());
    disk.Store(sky.document, kWidth, kHeight, *sky.raster);
    for (auto _ : state) {
        platform::SdlSurfacePtr back = disk.Load(sky.document, kWidth, kHeight);
        if (!back) {
            state.SkipWithError("the kept sky was not read back");
            break;
        }
        benchmark::DoNotOptimize(back->pixels);
    }
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
}

} // namespace

BENCHMARK(StoreSky)->Name("RasterKeeping/StoreSky/1170x4160")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSky)->Name("RasterKeeping/LoadSky/1170x4160")->Unit(benchmark::kMillisecond);
