// Keeping a raster between runs and reading it back: a first visit in the browser writes every
// raster of the menu it makes before its first frame, a return visit (and a first one, for the
// rasters made at build time) reads them. Measured on the largest pictures of the menu at the
// sizes a 1170 pixel wide phone screen draws them: the sky, mostly long runs of one colour, and
// the world, mostly pixels unlike their neighbours.
#include "app/session/game_session.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/sdl_raster_pool.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

struct Picture {
    std::string document;
    int width = 0;
    int height = 0;
    platform::SdlSurfacePtr raster;
};

const Picture& Made(const char* file, int width, int height) {
    static std::map<std::string, Picture> made;
    Picture& picture = made[file];
    if (!picture.raster) {
        std::ifstream in(app::GameSession::DefaultContentDir() / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        picture.document = text.str();
        picture.width = width;
        picture.height = height;
        std::string error;
        picture.raster = platform::SdlRasterPool::Rasterise(picture.document, width, height, error);
    }
    return picture;
}

const Picture& TheSky() { return Made("Skies/sky1.svg", 1152, 4096); }
const Picture& TheWorld() { return Made("Worlds/world1.svg", 1282, 2279); }

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("binwhirl-raster-keeping-bench-" + std::to_string(::getpid()));
}

void Store(benchmark::State& state, const Picture& (*made)()) {
    const Picture& picture = made();
    if (!picture.raster) {
        state.SkipWithError("the picture could not be rasterised");
        return;
    }
    platform::SdlRasterDiskCache disk(Folder());
    for (auto _ : state) disk.Store(picture.document, picture.width, picture.height, *picture.raster);
    std::error_code ec;
    state.counters["file_kB"] =
        static_cast<double>(std::filesystem::file_size(disk.FileFor(picture.document, picture.width, picture.height), ec)) / 1000.0;
    std::filesystem::remove_all(Folder(), ec);
}

void Load(benchmark::State& state, const Picture& (*made)()) {
    const Picture& picture = made();
    if (!picture.raster) {
        state.SkipWithError("the picture could not be rasterised");
        return;
    }
    platform::SdlRasterDiskCache disk(Folder());
    disk.Store(picture.document, picture.width, picture.height, *picture.raster);
    for (auto _ : state) {
        platform::SdlSurfacePtr back = disk.Load(picture.document, picture.width, picture.height);
        if (!back) {
            state.SkipWithError("the kept picture was not read back");
            break;
        }
        benchmark::DoNotOptimize(back.get());
    }
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
}

} // namespace

BENCHMARK_CAPTURE(Store, sky, &TheSky)->Name("RasterKeeping/StoreSky/1152x4096")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, sky, &TheSky)->Name("RasterKeeping/LoadSky/1152x4096")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Store, world, &TheWorld)->Name("RasterKeeping/StoreWorld/1282x2279")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, world, &TheWorld)->Name("RasterKeeping/LoadWorld/1282x2279")->Unit(benchmark::kMillisecond);
