#include "platform/sdl/sdl_raster_pool.h"

#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/svg_strip_document.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {
// Below this many pixels a picture is made whole: the strips would each read the whole document
// and flatten every shape again, for little gain over a raster of a few tens of milliseconds
// (the world of a 540 x 1170 window, a million pixels, takes as long in strips as whole).
constexpr long kLeastStripPixels = 1'000'000;
// As many as the workers a pool has on most machines, each with a core of its own.
constexpr int kStrips = 3;
} // namespace

struct SdlRasterPool::StripSet {
    struct Strip {
        std::string document;
        int left;    ///< where its columns go in the whole raster
        int columns;
    };
    int height = 0;
    std::vector<Strip> strips;
    std::vector<SdlSurfacePtr> rasters;
    std::string error;
    std::size_t next = 0; ///< the first strip nobody has started
    std::size_t finished = 0;
};

class SdlRasterPool::Job {
public:
    Job(std::string svgIn, int widthIn, int heightIn) : svg(std::move(svgIn)), width(widthIn), height(heightIn) {}

    enum class State { Queued, Running, Done, Taken };

    std::string svg;
    int width;
    int height;
    State state = State::Queued;
    bool onWorker = false;  ///< its bytes count as made ahead
    bool abandoned = false;
    SdlSurfacePtr surface;
    std::string error;

    std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

SdlRasterPool::SdlRasterPool(unsigned threads, std::size_t aheadBytes, SdlRasterDiskCache* disk, bool strips)
    : aheadBytes_(aheadBytes), disk_(disk), makesStrips_(strips) {
    workers_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

SdlRasterPool::~SdlRasterPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

unsigned SdlRasterPool::DefaultThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0; // the browser's build runs on one thread
#else
    // A frame holds a score of pictures at most; beyond a few workers they would only queue for
    // the renderer's thread, which turns each raster into a texture in turn.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
#endif
}

bool SdlRasterPool::StripsPay() {
    // Where no worker can take a strip, they are made one after another on one thread: each reads
    // the whole document, flattens every shape again and walks every edge of its rows, which made
    // the browser's first menu take a third longer than its pictures made whole.
    return DefaultThreads() > 0;
}

SdlSurfacePtr SdlRasterPool::Rasterise(const std::string& svg, int width, int height, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SdlSurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    // SDL keeps its error per thread: it is read here, on the thread that failed.
    if (!surface) error = IMG_GetError();
    return surface;
}

SdlSurfacePtr SdlRasterPool::RasteriseInStrips(const std::string& svg, int width, int height, std::string& error) {
    if (!makesStrips_ || static_cast<long>(width) * height < kLeastStripPixels || width < kStrips) {
        return Rasterise(svg, width, height, error);
    }
    auto set = std::make_shared<StripSet>();
    set->height = height;
    for (int i = 0; i < kStrips; ++i) {
        const int left = width * i / kStrips;
        const int right = width * (i + 1) / kStrips;
        std::optional<std::string> document = SvgStripDocument(svg, width, height, left, right - left);
        if (!document) return Rasterise(svg, width, height, error);
        set->strips.push_back({std::move(*document), left, right - left});
    }
    set->rasters.resize(set->strips.size());
    std::unique_lock lock(mutex_);
    strips_.push_back(set);
    queued_.notify_all();
    done_.notify_all();
    // This thread makes strips as long as any is left, and then waits for those others make.
    while (set->next < set->strips.size()) HelpWithStrip(lock);
    done_.wait(lock, [&] { return set->finished == set->strips.size(); });
    lock.unlock();

    SdlSurfacePtr whole;
    for (std::size_t i = 0; i < set->strips.size(); ++i) {
        const StripSet::Strip& strip = set->strips[i];
        const SDL_Surface* raster = set->rasters[i].get();
        // The rasteriser may add a column or row past the size asked for, never fewer.
        if (!raster || raster->w < strip.columns || raster->h < height || raster->format->BytesPerPixel != 4) {
            if (!set->error.empty()) error = set->error;
            return Rasterise(svg, width, height, error);
        }
        if (!whole) {
            whole.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, raster->format->format));
            if (!whole) {
                error = SDL_GetError();
                return nullptr;
            }
        }
        for (int y = 0; y < height; ++y) {
            std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<std::ptrdiff_t>(y) * whole->pitch + strip.left * 4,
                        static_cast<const Uint8*>(raster->pixels) + static_cast<std::ptrdiff_t>(y) * raster->pitch,
                        static_cast<std::size_t>(strip.columns) * 4);
        }
        set->rasters[i].reset();
    }
    return whole;
}

void SdlRasterPool::HelpWithStrip(std::unique_lock<std::mutex>& lock) {
    if (strips_.empty()) return;
    std::shared_ptr<StripSet> set = strips_.front();
    const std::size_t index = set->next++;
    if (set->next == set->strips.size()) strips_.pop_front();
    lock.unlock();
    const StripSet::Strip& strip = set->strips[index];
    std::string error;
    SdlSurfacePtr raster = Rasterise(strip.document, strip.columns, set->height, error);
    lock.lock();
    set->rasters[index] = std::move(raster);
    if (!error.empty()) set->error = std::move(error);
    ++set->finished;
    ++stripsMade_;
    done_.notify_all();
}

SdlSurfacePtr SdlRasterPool::Make(const std::string& svg, int width, int height, std::string& error) {
    if (disk_) {
        if (SdlSurfacePtr kept = disk_->Load(svg, width, height)) return kept;
    }
    SdlSurfacePtr surface = RasteriseInStrips(svg, width, height, error);
    if (surface && disk_) disk_->Store(svg, width, height, *surface);
    return surface;
}

SdlRasterPool::Ticket SdlRasterPool::Submit(std::string svg, int width, int height) {
    auto job = std::make_shared<Job>(std::move(svg), width, height);
    if (workers_.empty()) return job;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    queued_.notify_one();
    return job;
}

bool SdlRasterPool::MayStartLocked() const {
    if (queue_.empty()) return false;
    return bytesAhead_ < aheadBytes_;
}

void SdlRasterPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !strips_.empty() || MayStartLocked(); });
        if (stopping_) return;
        if (!strips_.empty()) {
            // A strip is of a picture somebody is already waiting for: before any new job.
            HelpWithStrip(lock);
            continue;
        }
        Ticket job = std::move(queue_.front());
        queue_.pop_front();
        job->state = Job::State::Running;
        job->onWorker = true;
        bytesAhead_ += job->bytes();
        lock.unlock();
        if (disk_ && disk_->Holds(job->svg, job->width, job->height)) {
            // A kept raster is read in a moment where it is drawn: read ahead of the draw, it would
            // only add to the memory the frame takes. Its taker reads it.
            lock.lock();
            bytesAhead_ -= job->bytes();
            job->onWorker = false;
            job->state = job->abandoned ? Job::State::Taken : Job::State::Queued;
            done_.notify_all();
            continue;
        }
        std::string error;
        SdlSurfacePtr surface = Make(job->svg, job->width, job->height, error);
        lock.lock();
        job->surface = std::move(surface);
        job->error = std::move(error);
        job->state = Job::State::Done;
        if (job->abandoned) {
            job->surface.reset();
            bytesAhead_ -= job->bytes();
            job->onWorker = false;
            job->state = Job::State::Taken;
        }
        done_.notify_all();
    }
}

SdlSurfacePtr SdlRasterPool::Take(const Ticket& ticket, std::string& error) {
    Job& job = *ticket;
    std::unique_lock lock(mutex_);
    // While a worker makes it, this thread helps with any picture made in strips (it may be this one).
    for (;;) {
        done_.wait(lock, [&] { return job.state != Job::State::Running || !strips_.empty(); });
        if (job.state != Job::State::Running) break;
        HelpWithStrip(lock);
    }
    if (job.state == Job::State::Queued) {
        // Nobody has started it (or a worker left it to be read here): done here at once rather
        // than after the queue ahead of it.
        if (auto it = std::find(queue_.begin(), queue_.end(), ticket); it != queue_.end()) queue_.erase(it);
        job.state = Job::State::Running;
        lock.unlock();
        SdlSurfacePtr surface = Make(job.svg, job.width, job.height, error);
        lock.lock();
        job.state = Job::State::Taken;
        return surface;
    }
    if (job.state == Job::State::Taken) {
        error = "the raster was taken before";
        return nullptr;
    }
    job.state = Job::State::Taken;
    if (job.onWorker) {
        bytesAhead_ -= job.bytes();
        job.onWorker = false;
    }
    error = std::move(job.error);
    SdlSurfacePtr surface = std::move(job.surface);
    lock.unlock();
    // Room ahead again for the workers.
    queued_.notify_all();
    return surface;
}

void SdlRasterPool::Abandon(const Ticket& ticket) {
    Job& job = *ticket;
    {
        std::lock_guard lock(mutex_);
        job.abandoned = true;
        if (job.state == Job::State::Queued) {
            if (auto it = std::find(queue_.begin(), queue_.end(), ticket); it != queue_.end()) queue_.erase(it);
            job.state = Job::State::Taken;
        } else if (job.state == Job::State::Done) {
            job.surface.reset();
            if (job.onWorker) {
                bytesAhead_ -= job.bytes();
                job.onWorker = false;
            }
            job.state = Job::State::Taken;
        }
    }
    queued_.notify_all();
}

} // namespace platform
