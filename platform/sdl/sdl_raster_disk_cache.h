#pragma once

#include "platform/sdl/kept_raster_coverage.h"
#include "platform/sdl/raster_coverage.h"
#include "platform/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

/// Rasters of SVG documents kept between runs, so that a start draws its first screen from files
/// instead of rasterising every picture again. A file is named by a hash of the document's text
/// and the size asked for, and holds the same hash, the rasteriser's version and a checksum: a
/// file of other content, another rasteriser, cut short or damaged is a miss, never a picture.
/// Files are written beside under a name of their own and renamed into place, so a reader sees a
/// whole file or none. Pixels stream through a small buffer both ways, so a raster costs no memory
/// beyond its own surface. Any thread may use it.
class SdlRasterDiskCache {
public:
    /// Files go to `folder` (made when first written). The folder keeps to about `maxBytes`: the
    /// files used longest ago go first.
    SdlRasterDiskCache(std::filesystem::path folder, std::uintmax_t maxBytes = std::uintmax_t{256} << 20);

    /// The user's cache folder for the game: $XDG_CACHE_HOME/binwhirl, else ~/.cache/binwhirl;
    /// empty where there is none (no home). In the browser, the folder given to
    /// SetBrowserFolder, or none: its plain files would not outlive the page.
    static std::filesystem::path DefaultFolder();
    /// The browser's cache folder, in storage that outlives the page (see PersistentFolder).
    static void SetBrowserFolder(std::filesystem::path folder);
    /// A folder of rasters made at build time and shipped with the program, which every cache
    /// reads from when its own folder has no file for a raster (it never writes there). Their
    /// files are trusted no more than kept ones: of other content, size or rasteriser, damaged or
    /// cut short, they are a miss. Empty: none.
    static void SetShippedFolder(std::filesystem::path folder);
    /// Rasters read back from a folder in this run, by every cache: what a start was spared.
    static std::size_t LoadedThisRun();

    /// The raster stored for `svg` at width x height; null when there is none that can be trusted.
    SdlSurfacePtr Load(const std::string& svg, int width, int height) const;
    /// Whether a file is kept (or shipped) for `svg` at width x height, without reading it (Load
    /// may still find it cannot be trusted).
    bool Holds(const std::string& svg, int width, int height) const;
    /// Keeps `surface`, the raster of `svg` at width x height. Failures only cost the next start
    /// its time.
    void Store(const std::string& svg, int width, int height, const SDL_Surface& surface);

    /// How the raster of `svg` at width x height covers what lies beneath it over `area`, kept
    /// beside the raster so that a start reads it instead of every pixel's alpha; from the
    /// cache's own folder, else the shipped one, as rasters are. Nothing where none is kept for
    /// exactly that document, size, rasteriser and area, or the file cannot be trusted.
    std::optional<RasterCoverage> LoadCoverage(const std::string& svg, int width, int height, const MeasuredArea& area) const;
    /// Keeps `coverage`, measured over `area` of the raster of `svg` at width x height.
    void StoreCoverage(const std::string& svg, int width, int height, const MeasuredArea& area,
                       const RasterCoverage& coverage);

    const std::filesystem::path& folder() const { return folder_; }
    /// The file a raster of `svg` at width x height is kept in.
    std::filesystem::path FileFor(const std::string& svg, int width, int height) const;
    /// The file the coverage of that raster is kept in.
    std::filesystem::path CoverageFileFor(const std::string& svg, int width, int height) const;

private:
    SdlSurfacePtr LoadFrom(const std::filesystem::path& folder, const std::string& svg, int width, int height) const;
    void Trim();

    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    std::mutex trimming_;
    bool trimmed_ = false; ///< the folder is trimmed once a run, at the first store
};

} // namespace platform
