#pragma once

#include "platform/sdl/sdl_handles.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class SdlRasterDiskCache;

/// SVG documents rasterised on worker threads, so that the pictures of a frame are made side by side
/// instead of one after the other on the render thread. Only surfaces are made here: a texture
/// belongs to the renderer's thread. A job nobody has started yet when it is taken runs in the
/// taker's thread, so taking never waits on an idle queue, and a pool without threads (the
/// browser's build) rasterises each picture where it is taken, as a plain call would. A raster
/// the disk cache keeps is read by the taker too, where it is drawn, as cheap as it is.
class SdlRasterPool {
public:
    class Job;
    using Ticket = std::shared_ptr<Job>;

    /// `threads` workers (none: every job runs when it is taken). Workers leave jobs in the queue
    /// while the rasters made or being made and not yet taken hold `aheadBytes` or more, which
    /// bounds the memory a frame's pictures take before the frame draws them to that and one
    /// raster per worker.
    /// `disk`, when given, is asked before rasterising and keeps what is rasterised; it must
    /// outlive the pool. `strips`: large pictures are made in strips (RasteriseInStrips); else
    /// every picture is made whole.
    SdlRasterPool(unsigned threads, std::size_t aheadBytes, SdlRasterDiskCache* disk = nullptr, bool strips = true);
    ~SdlRasterPool();
    SdlRasterPool(const SdlRasterPool&) = delete;
    SdlRasterPool& operator=(const SdlRasterPool&) = delete;

    /// The workers a pool of this machine gets: a few, leaving the render thread its core.
    static unsigned DefaultThreads();
    /// Whether making large pictures in strips pays on this machine: not where there can be no
    /// workers (the browser's build), as strips on one thread only repeat the document's reading.
    static bool StripsPay();

    /// Queues the document `svg` to be rasterised at width x height (as IMG_LoadSizedSVG_RW does).
    Ticket Submit(std::string svg, int width, int height);
    /// The job's raster, waiting for it if a worker is on it; null with the reason in `error`
    /// when it could not be made. A ticket is taken once.
    SdlSurfacePtr Take(const Ticket& ticket, std::string& error);
    /// Gives a job up: unstarted, it never runs; running, its raster is dropped when done.
    void Abandon(const Ticket& ticket);

    unsigned threads() const { return static_cast<unsigned>(workers_.size()); }
    /// Strips made so far by RasteriseInStrips, to see which pictures are made in strips.
    std::size_t stripsMade() const {
        std::lock_guard lock(mutex_);
        return stripsMade_;
    }

    /// The raster made now, in the caller's thread: read from the disk cache when it holds it,
    /// else rasterised (and kept there).
    SdlSurfacePtr Make(const std::string& svg, int width, int height, std::string& error);
    /// The rasterisation itself, on any thread.
    static SdlSurfacePtr Rasterise(const std::string& svg, int width, int height, std::string& error);
    /// As Rasterise, but a large picture that fills its size (see SvgStripDocument) is made in
    /// strips of columns side by side: by this thread and by any worker or taker that is free
    /// meanwhile, so that one large picture (the sky) does not hold the frame for the time of all
    /// its pixels on one thread. The strips are the same whoever makes them, so the pixels are too.
    /// A pool told to make no strips makes the picture whole, as Rasterise does.
    SdlSurfacePtr RasteriseInStrips(const std::string& svg, int width, int height, std::string& error);

private:
    struct StripSet;
    void Work();
    /// Makes one strip nobody has started of the first set that has one; `lock` holds mutex_.
    void HelpWithStrip(std::unique_lock<std::mutex>& lock);
    void Run(Job& job);
    bool MayStartLocked() const;

    std::size_t aheadBytes_;
    SdlRasterDiskCache* disk_;
    bool makesStrips_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable done_;
    std::deque<Ticket> queue_;
    std::deque<std::shared_ptr<StripSet>> strips_; ///< sets with strips nobody has started
    std::size_t bytesAhead_ = 0; ///< rasters running or made on workers and not yet taken
    std::size_t running_ = 0;
    std::size_t stripsMade_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace platform
