#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/raster_coverage.h"
#include "platform/sdl/vertical_shift_changes.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/sdl_raster_pool.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {
class AssetReader;
}

namespace platform {

/// Textures of content pictures for one renderer. SVG documents are rasterised at the size they are
/// drawn, so they stay sharp on every screen; PNG files are loaded once at their own size.
class SdlPictureCache {
public:
    struct Limits {
        std::size_t maxTextures = 256;
        std::size_t maxTextureBytes = std::size_t{192} << 20;
        std::size_t maxSourceBytes = std::size_t{32} << 20;
        /// Workers that rasterise the pictures a frame is about to draw; none rasterises each one
        /// where it is drawn.
        unsigned rasterThreads = SdlRasterPool::DefaultThreads();
        /// Large pictures made in strips of columns, side by side on the workers and the draw's
        /// thread; the pixels depend on this, not on the number of workers.
        bool rasteriseInStrips = SdlRasterPool::StripsPay();
        /// Rasters the workers may hold made and not yet drawn, and one more per worker: what
        /// they add to the memory a frame's new pictures take.
        std::size_t aheadBytes = std::size_t{8} << 20;
        /// Where SVG rasters are kept between runs; empty keeps none.
        std::filesystem::path rasterFolder;

        /// A budget in step with the screen: the pictures of one screen cover about five times its
        /// pixels (the sky alone is twice the screen's height), so six screenfuls hold a screen
        /// and what the next one brings without rasterising a picture again on every frame.
        /// Two screenfuls ahead of the draws; rasters are kept between runs in the user's cache folder.
        static Limits ForScreen(int width, int height);
    };

    SdlPictureCache(SDL_Renderer* renderer, const engine::AssetReader& assets, Limits limits);
    SdlPictureCache(SDL_Renderer* renderer, const engine::AssetReader& assets)
        : SdlPictureCache(renderer, assets, Limits{}) {}

    /// The texture for drawing the file over about width x height pixels; null (after one warning per
    /// file) when it cannot be read or decoded. Valid until the next call. `picture`, when given,
    /// receives a name of the texture's content: the same for the same pixels, also once the texture
    /// was dropped and made again.
    SDL_Texture* Get(const std::string& file, float width, float height, std::uint64_t* picture = nullptr);
    /// For a renderer that stretches on the CPU at every draw (SDL's software one): an SVG is
    /// rasterised at exactly width x height whole pixels, in any proportions, sharper and smaller
    /// than a stretched copy of a larger raster. One raster is kept per picture and size
    /// step; a size new within its step is made once it has been asked for half a second running,
    /// and until then the step's raster stands in. Anything else is served as Get serves it.
    /// `settled`: the draw is the same as the last frame's and will be kept (a composite of
    /// layers that do not move), so a new size is worth its rasterisation at once.
    SDL_Texture* GetAtDrawnSize(const std::string& file, int width, int height, bool settled,
                                std::uint64_t* picture = nullptr);
    /// The draw about to ask Get (or GetAtDrawnSize) for this picture at this size: a raster it
    /// would have to make is started on a worker now, so that the frame's pictures are made side
    /// by side. The call that asks for it takes it, waiting for it if it is not done: a picture
    /// is never left out of a frame for being late. Pixels are the same as made in the call.
    void Prepare(const std::string& file, float width, float height);
    void PrepareAtDrawnSize(const std::string& file, int width, int height);
    /// Sizes asked for before this call count as the last frame's. Prepared rasters the frame did
    /// not ask for are dropped.
    void EndFrame();

    /// Large rasters made from now on are measured for how they cover what lies beneath them
    /// (CoverageOf): worth it only where a frame is drawn again in parts.
    void MeasureCoverage(bool on) { measureCoverage_ = on; }
    /// How the raster Get named `picture` covers what lies beneath it, when it was measured and is
    /// width x height pixels; null otherwise.
    const RasterCoverage* CoverageOf(std::uint64_t picture, int width, int height) const;
    /// Rasters of Get of at least this many pixels made from now on have their runs of equal rows
    /// measured (RowRunsOf); 0 measures none.
    void MeasureRowRuns(long long leastPixels) { rowRunsFrom_ = leastPixels; }
    /// The runs of equal rows of the raster Get named `picture`, when they were measured and it is
    /// width x height pixels; null otherwise.
    const RowRuns* RowRunsOf(std::uint64_t picture, int width, int height) const;

    std::size_t textureCount() const { return textures_.size(); }
    std::size_t textureBytes() const { return textures_.bytes(); }
    /// How many times an SVG document was rasterised (or its raster read back from the folder
    /// of kept rasters), to see whether the size steps hold.
    std::size_t rasterisations() const { return rasterisations_; }

private:
    enum class Format { Svg, Png };
    struct FileState {
        std::uint32_t id;
        Format format;
        bool failed = false;
        bool sizeKnown = false;
        float naturalWidth = 0.0f; ///< the document's own size, when it states one
        float naturalHeight = 0.0f;
    };

    struct Wish {
        int width = 0;
        int height = 0;
        std::uint64_t frame = 0; ///< since when it is asked for
    };

    FileState& StateOf(const std::string& file);
    bool LearnSize(const std::string& file, FileState& state);
    SdlTexturePtr RasteriseFilling(const std::string& file, FileState& state, std::uint64_t key, int width, int height);
    const std::string* Source(const std::string& file, FileState& state);
    SDL_Texture* GetSvg(const std::string& file, FileState& state, float width, float height, std::uint64_t& key);
    SdlTexturePtr Rasterise(const std::string& file, FileState& state, std::uint64_t key, int width, int height);
    /// Keeps how the top left width x height pixels of a raster cover what lies beneath them, under
    /// the name of its pixels, when coverage is measured and the raster is large enough to be worth it.
    /// `svg`, when given, is the document the raster was made of at askedWidth x askedHeight: its
    /// coverage is then read from the kept rasters' folder where it was kept, and kept there.
    void Measure(SDL_Surface& surface, int width, int height, std::uint64_t picture, const std::string* svg,
                 int askedWidth, int askedHeight);
    /// Keeps the runs of equal rows of the top left width x height pixels of a raster, under the
    /// name of its pixels, when it is as large as row runs are measured from.
    void MeasureRows(SDL_Surface& surface, int width, int height, std::uint64_t picture);
    /// The prepared raster under `key`, when one of that size was prepared (false, and the raster
    /// is to be made here, when none was).
    bool TakePrepared(std::uint64_t key, int width, int height, SdlSurfacePtr& surface, std::string& error);
    struct SvgSize {
        int width;
        int height;
        std::uint64_t key;
    };
    SvgSize GetSvgSize(const FileState& state, float width, float height) const;
    SdlTexturePtr LoadPng(const std::string& file, FileState& state);
    SdlTexturePtr ToTexture(SDL_Surface* surface);
    void Fail(const std::string& file, FileState& state, const std::string& reason);

    SDL_Renderer* renderer_;
    const engine::AssetReader& assets_;
    int maxTextureSize_ = 4096;
    std::unordered_map<std::string, FileState> files_;
    /// A frame's rasters stay until it ends, whatever the budget: one that needs more than the
    /// budget would otherwise make the same pictures again draw after draw.
    FrameLruCache<std::uint64_t, SdlTexturePtr> textures_;
    LruCache<std::uint32_t, std::string> sources_;
    std::size_t rasterisations_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Wish> wishes_; ///< a size asked for within a step that holds another
    struct Prepared {
        SdlRasterPool::Ticket ticket;
        int width;
        int height;
    };
    std::unordered_map<std::uint64_t, Prepared> prepared_; ///< by texture key
    bool measureCoverage_ = false;
    struct MeasuredCoverage {
        int width;
        int height;
        RasterCoverage coverage;
    };
    /// By the name of the raster's pixels, which outlives the raster: a few numbers per picture
    /// and size step.
    std::unordered_map<std::uint64_t, MeasuredCoverage> coverage_;
    long long rowRunsFrom_ = 0;
    /// By the name of the raster's pixels, as the coverage: a few hundred kilobytes for the sky.
    std::unordered_map<std::uint64_t, RowRuns> rowRuns_;
    std::unique_ptr<SdlRasterDiskCache> disk_; ///< null without a folder
    // Last, so that its workers stop before anything they were given goes.
    std::unique_ptr<SdlRasterPool> pool_;
};

} // namespace platform
