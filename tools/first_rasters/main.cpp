// Rasterises, at build time, the pictures the browser's first menu shows, at the sizes a common
// phone's screen draws them, into kept-raster files (platform/sdl/sdl_raster_disk_cache.h) that
// ship with the web build: a first visit then reads them where it rasterised each one, which was
// most of its start. The web build runs this as WebAssembly under node, with the very rasteriser
// the page has, so the files hold the page's own pixels; one the page would not make alike (other
// content, size or rasteriser) is a miss there, never a picture.
//   first_rasters CONTENT_DIR LIST OUT_DIR
// LIST: one picture a line, "<file under CONTENT_DIR> <width>x<height>"; '#' starts a comment.
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/sdl_raster_pool.h"
#include "platform/sdl/surface_coverage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: first_rasters CONTENT_DIR LIST OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    std::ifstream list(argv[2]);
    if (!list) {
        std::fprintf(stderr, "first_rasters: cannot read %s\n", argv[2]);
        return 1;
    }
    // Only this run's files: a picture left out of the list must not linger in the download.
    std::error_code ec;
    std::filesystem::remove_all(argv[3], ec);
    platform::SdlRasterDiskCache out(argv[3]);
    std::string line;
    int number = 0;
    while (std::getline(list, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string file;
        std::string size;
        if (!(words >> file)) continue;
        int width = 0;
        int height = 0;
        char by = 0;
        if (!(words >> size) || !(std::istringstream(size) >> width >> by >> height) || by != 'x' || width <= 0 ||
            height <= 0 || width > 4096 || height > 4096) {
            std::fprintf(stderr, "first_rasters: %s:%d: not \"FILE WIDTHxHEIGHT\"\n", argv[2], number);
            return 1;
        }
        std::ifstream in(content / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in || text.str().empty()) {
            std::fprintf(stderr, "first_rasters: cannot read %s\n", (content / file).c_str());
            return 1;
        }
        std::string error;
        const platform::SdlSurfacePtr raster = platform::SdlRasterPool::Rasterise(text.str(), width, height, error);
        if (!raster) {
            std::fprintf(stderr, "first_rasters: %s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
        out.Store(text.str(), width, height, *raster);
        // The page measures how the large ones cover what lies beneath them (it draws only what
        // changed, on a canvas that keeps its pixels): measured here, its first menu need not.
        platform::KeepWholeRasterCoverage(out, text.str(), width, height, *raster);
        if (!out.Holds(text.str(), width, height)) {
            std::fprintf(stderr, "first_rasters: %s could not be written into %s\n", file.c_str(), argv[3]);
            return 1;
        }
    }
    return 0;
}
