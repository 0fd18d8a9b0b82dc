/*
 * Saves rasterised SVG pictures to disk and reads them back, with their coverage data in small
 * files beside them. Store sends a surface's rows through TokenWriter, which turns them into run
 * and literal tokens behind a fixed head. Load reads the head, refuses it unless it matches the
 * request, and lets Decode rebuild the pixels from TokenReader. Writer and reader must agree on
 * token layout and on the order in which words enter the checksum. The first Store on a cache also
 * trims its folder. The shipped folder, the browser folder and the load counter are shared by all
 * caches of the process.
 */
#include "platform/sdl/sdl_raster_disk_cache.h"

#include "platform/sdl/uncleared_surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Eight characters with no terminating zero, so it is copied and compared by size, never as a
// string. Change it whenever Head or the token layout changes, so that files of the old form
// become misses.
constexpr char kMagic[8] = {'B', 'W', 'R', 'A', 'S', 'T', '0', '1'};
// A run of one pixel repeated: the sky's rows and the flat parts of every picture.
constexpr std::uint32_t kRunFlag = 0x80000000u;
// The low 31 bits of a token are its pixel count; the top bit tells a run from literals. Five
// equal pixels are 0x80000005 and then the pixel once; five different ones are 0x00000005 and then
// five pixels.
constexpr std::uint32_t kMostInOneToken = 0x7FFFFFFFu;
// Fewer repeats than this are cheaper kept with the pixels around them.
constexpr std::uint32_t kShortestRun = 3;
// Limits the pixels that wait in memory for their count, since a literal token has to state its
// length before its pixels.
constexpr std::size_t kLiteralsAtOnce = 4096;
constexpr std::size_t kWordsPerBuffer = 16 * 1024; // 64 kB of file at a time, either way
// Checked on the sides read from a file before a surface of that size is allocated. It also keeps
// them well within int.
constexpr std::uint32_t kLargestSide = 16384;

// Written and read as raw bytes, so the layout is the file format: 8 bytes of magic, six 32-bit
// fields and four 64-bit ones make 64 bytes without padding. Numbers are in the machine's own byte
// order. The asked size is kept apart from the real one because the rasteriser may return a
// slightly larger surface.
struct Head {
    char magic[8];
    std::uint32_t rasteriser;
    std::uint32_t askedWidth;
    std::uint32_t askedHeight;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
    std::uint64_t documentHash;
    std::uint64_t documentBytes;
    std::uint64_t payloadBytes;
    std::uint64_t payloadSum;
};

// 64-bit FNV-1a, written out here because file names must be the same from run to run, which
// std::hash does not promise. The cast to unsigned char gives bytes above 0x7F the same hash
// whether char is signed or not.
std::uint64_t DocumentHash(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Depends on the order of the words, so swapped words change the result. The added constant keeps
// zero words from leaving a zero sum unchanged: a sum of 0 and a word of 0 give 0x9E37.
std::uint64_t AddToSum(std::uint64_t sum, std::uint32_t word) { return (sum ^ word) * 0x100000001B3ull + 0x9E37u; }

// Asks the SDL_image library linked at run time, not the headers compiled against, so replacing
// the library turns its old rasters into misses. Major 1, minor 2, patch 3 would give 0x00010203.
std::uint32_t RasteriserVersion() {
    const SDL_version* linked = IMG_Linked_Version();
    return (std::uint32_t{linked->major} << 16) | (std::uint32_t{linked->minor} << 8) | linked->patch;
}

// The result of fclose is dropped here, so code that writes must call fflush and check it before
// the file goes out of scope.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// Tokens out to a file, a buffer at a time, summed as they go.
class TokenWriter {
public:
    explicit TokenWriter(std::FILE* file) : file_(file) { buffer_.reserve(kWordsPerBuffer); }

    /// A row's pixels, `count` of them (4 bytes each, in memory order). Repeats are counted in a
    /// tight loop over the row rather than a call per pixel: writing the kept rasters comes
    /// before the menu's first frame on a first visit.
    void Row(const std::uint8_t* bytes, std::size_t count) {
        // The pixels A A A B become Repeat(A, 3) and Repeat(B, 1). The last run is left open at
        // the row's end, so Repeat can join it to equal pixels at the start of the next row.
        std::size_t i = 0;
        while (i < count) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, bytes + i * 4, 4);
            std::size_t j = i + 1;
            for (std::uint32_t next = 0; j < count; ++j) {
                std::memcpy(&next, bytes + j * 4, 4);
                if (next != pixel) break;
            }
            Repeat(pixel, static_cast<std::uint32_t>(j - i));
            i = j;
        }
    }

    /// False when the file could not take it all.
    bool Finish() {
        // The order matters: EndRun may add to the literals, FlushLiterals moves them into the
        // buffer, and FlushBuffer hands that to the file. Until all three have run, bytes() and
        // sum() do not cover the whole payload.
        EndRun();
        FlushLiterals();
        FlushBuffer();
        return ok_;
    }

    std::uint64_t bytes() const { return bytes_; }
    std::uint64_t sum() const { return sum_; }

private:
    void Repeat(std::uint32_t pixel, std::uint32_t count) {
        // Compared by subtraction because runLength_ + count could pass 31 bits and spill into the
        // flag. A run too long for one token is ended and a second one started with the same
        // pixel.
        if (runLength_ > 0 && pixel == runPixel_ && count <= kMostInOneToken - runLength_) {
            runLength_ += count;
            return;
        }
        EndRun();
        runPixel_ = pixel;
        runLength_ = count;
    }

    void EndRun() {
        if (runLength_ >= kShortestRun) {
            // The waiting literals come before this run in the picture, so their token must be
            // written first.
            FlushLiterals();
            Word(kRunFlag | runLength_);
            Word(runPixel_);
        } else {
            // A run of one or two pixels joins the literals. With an empty run, as on the first
            // call, the loop does nothing.
            for (std::uint32_t i = 0; i < runLength_; ++i) {
                literals_.push_back(runPixel_);
                if (literals_.size() == kLiteralsAtOnce) FlushLiterals();
            }
        }
        runLength_ = 0;
    }

    void FlushLiterals() {
        if (literals_.empty()) return;
        Word(static_cast<std::uint32_t>(literals_.size()));
        // Summed and copied as a block: most pixels of a picture's soft shades are literals.
        std::size_t at = 0;
        while (at < literals_.size()) {
            // Never 0, which would loop forever: both this loop and Word empty the buffer as soon
            // as it is full, so there is room here on every pass.
            const std::size_t take = std::min(literals_.size() - at, kWordsPerBuffer - buffer_.size());
            for (std::size_t i = at; i < at + take; ++i) sum_ = AddToSum(sum_, literals_[i]);
            buffer_.insert(buffer_.end(), literals_.begin() + static_cast<std::ptrdiff_t>(at),
                           literals_.begin() + static_cast<std::ptrdiff_t>(at + take));
            at += take;
            if (buffer_.size() == kWordsPerBuffer) FlushBuffer();
        }
        literals_.clear();
    }

    void Word(std::uint32_t word) {
        sum_ = AddToSum(sum_, word);
        buffer_.push_back(word);
        if (buffer_.size() == kWordsPerBuffer) FlushBuffer();
    }

    void FlushBuffer() {
        if (buffer_.empty()) return;
        // After one failed write nothing more is written, but the buffer is still cleared and
        // counted so that the encoding can run to its end. Finish then reports the failure, and
        // Store discards the file.
        ok_ = ok_ && std::fwrite(buffer_.data(), sizeof(std::uint32_t), buffer_.size(), file_) == buffer_.size();
        bytes_ += buffer_.size() * sizeof(std::uint32_t);
        buffer_.clear();
    }

    std::FILE* file_;
    std::vector<std::uint32_t> buffer_;
    // Pixels already passed over but not yet given a token; they precede the open run held in
    // runPixel_ and runLength_.
    std::vector<std::uint32_t> literals_;
    std::uint32_t runPixel_ = 0;
    std::uint32_t runLength_ = 0;
    std::uint64_t bytes_ = 0;
    std::uint64_t sum_ = 0;
    bool ok_ = true;
};

/// Tokens in from a file, a buffer at a time, summed as they go; false past the payload's end.
class TokenReader {
public:
    // The division is exact, as LoadFrom has refused payloads that are not a multiple of four
    // bytes.
    TokenReader(std::FILE* file, std::uint64_t payloadBytes)
        : file_(file), wordsLeft_(payloadBytes / sizeof(std::uint32_t)), buffer_(kWordsPerBuffer) {}

    bool Word(std::uint32_t& word) {
        if (next_ == filled_ && !Refill()) return false;
        word = buffer_[next_++];
        sum_ = AddToSum(sum_, word);
        return true;
    }

    /// `count` words straight into `out` (4 bytes each, in file order), summed as they go.
    bool Words(std::uint8_t* out, std::size_t count) {
        while (count > 0) {
            if (next_ == filled_ && !Refill()) return false;
            const std::size_t take = std::min(count, filled_ - next_);
            for (std::size_t i = next_; i < next_ + take; ++i) sum_ = AddToSum(sum_, buffer_[i]);
            std::memcpy(out, buffer_.data() + next_, take * sizeof(std::uint32_t));
            next_ += take;
            out += take * sizeof(std::uint32_t);
            count -= take;
        }
        return true;
    }

    // Both the buffer and the file's share must be used up; words left over mean that the payload
    // describes more than the surface holds.
    bool allRead() const { return next_ == filled_ && wordsLeft_ == 0; }
    std::uint64_t sum() const { return sum_; }

private:
    bool Refill() {
        if (wordsLeft_ == 0) return false;
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(wordsLeft_, kWordsPerBuffer));
        const std::size_t got = std::fread(buffer_.data(), sizeof(std::uint32_t), want, file_);
        // A short read fails without touching next_ and filled_. They stay equal, so no
        // half-filled buffer is ever handed out.
        if (got != want) return false;
        wordsLeft_ -= got;
        next_ = 0;
        filled_ = got;
        return true;
    }

    std::FILE* file_;
    // Words still to be fetched from the file, not counting those waiting in the buffer.
    std::uint64_t wordsLeft_;
    std::vector<std::uint32_t> buffer_;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    std::uint64_t sum_ = 0;
};

/// Fills the surface's pixels in order from the tokens; false unless they fill it exactly.
bool Decode(TokenReader& reader, SDL_Surface& surface) {
    const std::size_t width = static_cast<std::size_t>(surface.w);
    const std::size_t total = width * static_cast<std::size_t>(surface.h);
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    std::size_t at = 0;
    while (at < total) {
        std::uint32_t token = 0;
        if (!reader.Word(token)) return false;
        const std::uint32_t count = token & kMostInOneToken;
        // This check keeps a damaged count from writing past the surface. A count of zero is
        // refused because the writer never makes one.
        if (count == 0 || count > total - at) return false;
        if (token & kRunFlag) {
            std::uint32_t pixel = 0;
            if (!reader.Word(pixel)) return false;
            // A run within one row is a plain fill; one across rows goes a row at a time.
            std::uint32_t left = count;
            // For a width of 100 and at = 250, a run of 120 starts at column 50 of row 2: it fills
            // 50 pixels there and 70 in row 3. Rows are found by pitch, since a surface may have
            // padding after its pixels.
            while (left > 0) {
                const std::size_t x = at % width;
                const std::uint32_t inRow = static_cast<std::uint32_t>(std::min<std::size_t>(left, width - x));
                auto* row = reinterpret_cast<std::uint32_t*>(pixels + (at / width) * static_cast<std::size_t>(surface.pitch));
                std::fill(row + x, row + x + inRow, pixel);
                at += inRow;
                left -= inRow;
            }
        } else {
            // Literals go into their rows a row's part at a time, not a pixel at a time: the
            // browser reads the first menu's rasters before its first frame.
            std::uint32_t left = count;
            while (left > 0) {
                const std::size_t x = at % width;
                const std::uint32_t inRow = static_cast<std::uint32_t>(std::min<std::size_t>(left, width - x));
                if (!reader.Words(pixels + (at / width) * static_cast<std::size_t>(surface.pitch) + x * 4, inRow)) return false;
                at += inRow;
                left -= inRow;
            }
        }
    }
    return reader.allRead();
}

// Apart from every other writer's, in this run and in any other run writing at the same time.
std::string TemporaryName() {
    static const unsigned run = std::random_device{}();
    static std::atomic<unsigned> counter{0};
    const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    char name[80];
    // The ending .tmp is how Trim recognises leftovers. Callers append this to the final path, so
    // the temporary file lies in the same folder and a rename is enough to put it in place.
    std::snprintf(name, sizeof name, ".%x-%zx-%u.tmp", run, thread, counter.fetch_add(1));
    return name;
}

} // namespace

SdlRasterDiskCache::SdlRasterDiskCache(std::filesystem::path folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

namespace {
// A static inside a function, so it exists on first use whatever the order of static
// initialisation. It has no lock: set it before other threads read it, and the same goes for
// ShippedFolder.
std::filesystem::path& BrowserFolder() {
    static std::filesystem::path folder;
    return folder;
}
std::filesystem::path& ShippedFolder() {
    static std::filesystem::path folder;
    return folder;
}
std::atomic<std::size_t> loadedThisRun{0};

// The hash always takes 16 hex digits, followed by the size asked for, as in "-540x1170.raster".
// Own and shipped folders use the same names, so a file made for one can be found in the other.
std::filesystem::path FileName(const std::string& svg, int width, int height, const char* extension = ".raster") {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(DocumentHash(svg)), width,
                  height, extension);
    return name;
}

constexpr const char* kCoverageExtension = ".coverage";

// Asks for one byte more than allowed, so an oversized file comes back too long instead of being
// cut to a length that looks right. Only a file that cannot be opened gives nullopt; an empty one
// gives an empty string.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t most) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(most + 1, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

/// Writes beside under a name of its own and renames into place, so a reader sees all or nothing.
void WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temporary = path.string() + TemporaryName();
    bool written = false;
    {
        FilePtr file(std::fopen(temporary.c_str(), "wb"));
        if (!file) return;
        // The flush makes a full disk show up here, while it can still stop the rename. The
        // enclosing block then closes the file before it is renamed.
        written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0;
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temporary, path, ec);
    if (!written || ec) std::filesystem::remove(temporary, ec);
}
} // namespace

// Read by DefaultFolder in the browser build only. A cache keeps its own copy of its folder, so
// call this before DefaultFolder; caches already made do not change.
void SdlRasterDiskCache::SetBrowserFolder(std::filesystem::path folder) { BrowserFolder() = std::move(folder); }

// Looked up at each load, so it also takes effect for caches that already exist.
void SdlRasterDiskCache::SetShippedFolder(std::filesystem::path folder) { ShippedFolder() = std::move(folder); }

std::size_t SdlRasterDiskCache::LoadedThisRun() { return loadedThisRun.load(); }

std::filesystem::path SdlRasterDiskCache::DefaultFolder() {
#if defined(__EMSCRIPTEN__)
    return BrowserFolder();
#else
    // A variable that is set but empty counts as unset. If neither gives a folder, the empty path
    // returned switches a cache off: its loads miss and its stores do nothing.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "binwhirl";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "binwhirl";
    return {};
#endif
}

std::filesystem::path SdlRasterDiskCache::FileFor(const std::string& svg, int width, int height) const {
    return folder_ / FileName(svg, width, height);
}

std::filesystem::path SdlRasterDiskCache::CoverageFileFor(const std::string& svg, int width, int height) const {
    return folder_ / FileName(svg, width, height, kCoverageExtension);
}

namespace {
KeptCoverageKey CoverageKey(const std::string& svg, int width, int height, const MeasuredArea& area) {
    return {RasteriserVersion(), DocumentHash(svg), svg.size(), width, height, area.width, area.height, area.block};
}
} // namespace

std::optional<RasterCoverage> SdlRasterDiskCache::LoadCoverage(const std::string& svg, int width, int height,
                                                               const MeasuredArea& area) const {
    if (folder_.empty() || width <= 0 || height <= 0) return std::nullopt;
    const KeptCoverageKey key = CoverageKey(svg, width, height, area);
    const std::filesystem::path name = FileName(svg, width, height, kCoverageExtension);
    // An empty coverage is encoded just to learn the length. This limit holds only while the
    // encoded length does not depend on the coverage's values.
    const std::size_t most = EncodeKeptCoverage(key, {}).size();
    if (const auto bytes = ReadSmallFile(folder_ / name, most)) return DecodeKeptCoverage(*bytes, key);
    const std::filesystem::path& shipped = ShippedFolder();
    if (shipped.empty() || shipped == folder_) return std::nullopt;
    if (const auto bytes = ReadSmallFile(shipped / name, most)) return DecodeKeptCoverage(*bytes, key);
    return std::nullopt;
}

void SdlRasterDiskCache::StoreCoverage(const std::string& svg, int width, int height, const MeasuredArea& area,
                                       const RasterCoverage& coverage) {
    if (folder_.empty() || width <= 0 || height <= 0) return;
    std::error_code ec;
    // An error here is not checked: without the folder, WriteWhole cannot open its file and
    // returns, and the coverage is merely not kept.
    std::filesystem::create_directories(folder_, ec);
    WriteWhole(CoverageFileFor(svg, width, height), EncodeKeptCoverage(CoverageKey(svg, width, height, area), coverage));
}

SdlSurfacePtr SdlRasterDiskCache::Load(const std::string& svg, int width, int height) const {
    if (folder_.empty() || width <= 0 || height <= 0) return nullptr;
    // Any miss in the own folder, a damaged file included, goes on to the shipped one.
    if (SdlSurfacePtr kept = LoadFrom(folder_, svg, width, height)) return kept;
    const std::filesystem::path& shipped = ShippedFolder();
    if (shipped.empty() || shipped == folder_) return nullptr;
    return LoadFrom(shipped, svg, width, height);
}

SdlSurfacePtr SdlRasterDiskCache::LoadFrom(const std::filesystem::path& folder, const std::string& svg, int width,
                                           int height) const {
    const std::filesystem::path path = folder / FileName(svg, width, height);
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    Head head{};
    if (std::fread(&head, sizeof head, 1, file.get()) != 1) return nullptr;
    // The last two conditions are for Decode, which writes whole 32-bit pixels. The real size may
    // exceed the size asked for but never fall short of it.
    const bool fits = std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 && head.rasteriser == RasteriserVersion() &&
                      head.askedWidth == static_cast<std::uint32_t>(width) &&
                      head.askedHeight == static_cast<std::uint32_t>(height) && head.documentHash == DocumentHash(svg) &&
                      head.documentBytes == svg.size() && head.width >= head.askedWidth &&
                      head.height >= head.askedHeight && head.width <= kLargestSide && head.height <= kLargestSide &&
                      head.payloadBytes % sizeof(std::uint32_t) == 0 &&
                      SDL_BYTESPERPIXEL(head.format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(head.format);
    if (!fits) return nullptr;
    std::error_code ec;
    // Must match exactly: a payload of 1000 bytes needs a file of 1064. A file cut short or with
    // bytes added is refused before a surface is allocated.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size != sizeof head + head.payloadBytes) return nullptr;
    // Decode writes every pixel or refuses the file.
    SdlSurfacePtr surface = UnclearedSurface(static_cast<int>(head.width), static_cast<int>(head.height), head.format);
    if (!surface) return nullptr;
    TokenReader reader(file.get(), head.payloadBytes);
    // The sum is complete only once Decode has read the whole payload, so pixels may already have
    // been written from a damaged file. They are dropped together with the surface.
    if (!Decode(reader, *surface) || reader.sum() != head.payloadSum) return nullptr;
#if !defined(__EMSCRIPTEN__)
    // Used now: the last to go when the folder is trimmed. (Not in the browser, which copies a
    // file whose time changed back to its storage whole: there the oldest written go first.)
    if (folder == folder_) std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ec);
#endif
    loadedThisRun.fetch_add(1);
    return surface;
}

bool SdlRasterDiskCache::Holds(const std::string& svg, int width, int height) const {
    if (folder_.empty()) return false;
    // Looks at the size alone: a file no longer than its head has no pixels. SdlRasterPool's
    // workers use this to leave a kept raster for the taking thread to read.
    const auto holds = [&](const std::filesystem::path& folder) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(folder / FileName(svg, width, height), ec);
        return !ec && size > sizeof(Head);
    };
    return holds(folder_) || (!ShippedFolder().empty() && holds(ShippedFolder()));
}

void SdlRasterDiskCache::Store(const std::string& svg, int width, int height, const SDL_Surface& surface) {
    if (folder_.empty() || SDL_BYTESPERPIXEL(surface.format->format) != 4) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Runs before the new file is written, so that file is neither counted nor removed. What this
    // run adds can therefore take the folder over the limit until a later trim.
    Trim();
    const std::filesystem::path path = FileFor(svg, width, height);
    const std::filesystem::path temporary = path.string() + TemporaryName();
    bool written = false;
    {
        FilePtr file(std::fopen(temporary.c_str(), "wb"));
        if (!file) return;
        Head head{};
        std::memcpy(head.magic, kMagic, sizeof kMagic);
        head.rasteriser = RasteriserVersion();
        head.askedWidth = static_cast<std::uint32_t>(width);
        head.askedHeight = static_cast<std::uint32_t>(height);
        head.width = static_cast<std::uint32_t>(surface.w);
        head.height = static_cast<std::uint32_t>(surface.h);
        head.format = surface.format->format;
        head.documentHash = DocumentHash(svg);
        head.documentBytes = svg.size();
        // The head again once the payload's length and sum are known.
        if (std::fwrite(&head, sizeof head, 1, file.get()) == 1) {
            TokenWriter writer(file.get());
            for (int y = 0; y < surface.h; ++y) {
                writer.Row(static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                           static_cast<std::size_t>(surface.w));
            }
            if (writer.Finish()) {
                head.payloadBytes = writer.bytes();
                head.payloadSum = writer.sum();
                // The head written first has a payload length of 0, which no finished file has;
                // only this second write over it makes the file one that LoadFrom accepts.
                written = std::fseek(file.get(), 0, SEEK_SET) == 0 && std::fwrite(&head, sizeof head, 1, file.get()) == 1;
            }
        }
        // The flush stands first so that it runs even when an earlier write has failed.
        written = std::fflush(file.get()) == 0 && written;
    }
    if (written) std::filesystem::rename(temporary, path, ec);
    if (!written || ec) std::filesystem::remove(temporary, ec);
}

void SdlRasterDiskCache::Trim() {
    {
        // The lock covers only the flag. The first thread does the slow folder walk without it,
        // and other threads storing meanwhile go straight on to their own files.
        std::lock_guard lock(trimming_);
        if (trimmed_) return;
        trimmed_ = true;
    }
    struct Kept {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        // Separate from ec, so a file that vanishes during the walk is skipped instead of ending
        // the loop.
        std::error_code entryError;
        const auto used = it->last_write_time(entryError);
        const std::uintmax_t bytes = it->file_size(entryError);
        if (entryError) continue;
        if (path.extension() == ".tmp") {
            // Left by a run that ended while writing; one written now is younger than this.
            if (now - used > std::chrono::hours(1)) std::filesystem::remove(path, entryError);
            continue;
        }
        // Coverage files and anything else in the folder do not count towards the limit.
        if (path.extension() != ".raster") continue;
        kept.push_back({path, used, bytes});
        total += bytes;
    }
    if (total <= maxBytes_) return;
    // Oldest time first. Outside the browser LoadFrom renews a file's time on a hit, so this is
    // the order of last use.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    // Down to three quarters, so that the next runs do not trim again at every start.
    for (const Kept& file : kept) {
        // Dividing first avoids overflow for very large limits. With the default of 256 MB,
        // removal stops at 192 MB or below.
        if (total <= maxBytes_ / 4 * 3) break;
        std::error_code removeError;
        // The total falls only for a file that was really removed; one that could not be still
        // counts, and the next oldest goes in its place.
        if (std::filesystem::remove(file.path, removeError)) total -= file.bytes;
        // Its coverage goes with it: nothing else would ever remove that.
        std::filesystem::remove(std::filesystem::path(file.path).replace_extension(kCoverageExtension), removeError);
    }
}

} // namespace platform
