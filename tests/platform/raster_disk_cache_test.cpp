// Rasters kept between runs come back pixel for pixel, and a kept file that is cut short, damaged
// or of other content is never taken for a picture: the picture is rasterised again instead.
#include "engine/resources/asset_reader.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "tests/support/game_fixture.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::SdlRasterDiskCache;
using platform::SdlSurfacePtr;

// The circle is partly see-through over an opaque ground, so its rasters hold blended shades
// beside flat areas.
const std::string kDocument = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                              R"(<rect width="40" height="30" fill="#3080c0"/>)"
                              R"(<circle cx="20" cy="15" r="11" fill="#f0d020" fill-opacity="0.6"/></svg>)";

/// Long runs of one pixel across rows, short repeats, and pixels that differ from their neighbours,
/// with the alpha of each: everything the kept file has to carry.
SdlSurfacePtr Mixed(int width, int height) {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes while the row pointer steps in whole pixels, hence the division
        // by 4: with a pitch of 148 bytes, row 2 starts at pixel 2 * 148 / 4 = 74.
        auto* row = static_cast<Uint32*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch / 4;
        for (int x = 0; x < width; ++x) {
            // Rows 0, 3, 6 and so on keep this value throughout, giving one run as long as the
            // row.
            Uint32 pixel = 0x80402010u;
            // The unsigned arithmetic wraps without overflow trouble, and as the multiplier is
            // odd, no two pixels of such a row are equal.
            if (y % 3 == 1) pixel = static_cast<Uint32>(x * 2654435761u + y * 40503u); // all different
            // In row 2, columns 0 and 1 get 7, columns 2 and 3 keep the common value, columns 4
            // and 5 get 9.
            if (y % 3 == 2 && x % 4 < 2) pixel = static_cast<Uint32>(x / 2 + 7);      // pairs
            row[x] = pixel;
        }
    }
    return surface;
}

// Takes only the visible pixels of each row, four bytes apiece, and leaves out the padding up to
// the pitch, so that surfaces with different pitches can still compare equal.
std::vector<Uint8> Bytes(const SDL_Surface& surface) {
    std::vector<Uint8> bytes;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        bytes.insert(bytes.end(), row, row + surface.w * 4);
    }
    return bytes;
}

// Gives an empty string when the file cannot be opened, so callers that go on to index into the
// bytes check the size first.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Truncation matters for the shortened cases: without it the old tail could remain behind the new
// bytes.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class RasterDiskCacheTest : public testsupport::SdlSuite {
protected:
    testsupport::TemporaryFolder folder_;
};


TEST_F(RasterDiskCacheTest, AKeptRasterComesBackPixelForPixel) {
    // A raster one pixel larger than asked, as the rasteriser's rounding leaves some, and a run
    // longer than a row.
    const SdlSurfacePtr kept = Mixed(37, 23);
    SdlRasterDiskCache disk(folder_.path() / "rasters");
    disk.Store(kDocument, 36, 22, *kept);
    // A second cache object over the same folder does the loading, so the raster has to come from
    // the file and not from anything the first object holds. The key is the size asked for, 36 x
    // 22, while the surface keeps its own 37 x 23.
    const SdlSurfacePtr back = SdlRasterDiskCache(folder_.path() / "rasters").Load(kDocument, 36, 22);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 37);
    EXPECT_EQ(back->h, 23);
    EXPECT_EQ(back->format->format, kept->format->format);
    EXPECT_EQ(Bytes(*back), Bytes(*kept));
    // Nothing left beside it.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path() / "rasters")) {
        EXPECT_EQ(entry.path().extension(), ".raster") << entry.path();
        ++files;
    }
    // A single file also shows that a store leaves no working file behind.
    EXPECT_EQ(files, 1u);
}

TEST_F(RasterDiskCacheTest, AFileThatCannotBeTrustedIsAMiss) {
    struct Case {
        const char* what;
        // Changes the bytes of a well-formed file in place; the test then writes them back under
        // the same name.
        std::function<void(std::string&)> spoil;
        std::string document = kDocument;
        int width = 36;
        int height = 22;
    };
    const Case cases[] = {
        {"cut in its head", [](std::string& b) { b.resize(20); }},
        {"cut in its pixels", [](std::string& b) { b.resize(b.size() - 9); }},
        {"cut at a word's end", [](std::string& b) { b.resize(b.size() - 4); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a pixel changed", [](std::string& b) { b[b.size() - 3] ^= 0x01; }},
        {"a byte in the middle changed", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
        {"bytes added", [](std::string& b) { b += "more"; }},
        {"its width changed", [](std::string& b) { b[20] ^= 0x02; }},
        {"another document under its name", [](std::string&) {}, kDocument + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder of its own, so no file of an earlier case can answer for it.
        SdlRasterDiskCache disk(folder_.path() / c.what);
        disk.Store(kDocument, 36, 22, *Mixed(37, 23));
        const std::filesystem::path file = disk.FileFor(kDocument, 36, 22);
        std::string bytes = ReadAll(file);
        // The cases index byte 20 and count back up to 9 bytes from the end; a shorter file would
        // make those edits run out of range or leave the file uncut.
        ASSERT_GT(bytes.size(), 64u);
        c.spoil(bytes);
        WriteAll(file, bytes);
        // The file is moved intact to the name the other document would have, so the miss must
        // come from what the file holds, not from a missing name.
        if (c.document != kDocument) std::filesystem::rename(file, disk.FileFor(c.document, c.width, c.height));
        EXPECT_EQ(disk.Load(c.document, c.width, c.height), nullptr);
    }
}

// Rasters shipped with the program (made at build time) are read where a cache's own folder has
// none, and trusted no more than kept ones; the cache writes only into its own folder.
TEST_F(RasterDiskCacheTest, AShippedRasterIsReadWhereTheCacheKeepsNoneAndADamagedOneIsAMiss) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
        // Whether Load should hand the shipped raster back.
        bool taken;
    };
    const Case cases[] = {
        {"as shipped", [](std::string&) {}, true},
        {"a pixel changed", [](std::string& b) { b[b.size() - 3] ^= 0x01; }, false},
        {"cut short", [](std::string& b) { b.resize(b.size() - 8); }, false},
    };
    const SdlSurfacePtr made = Mixed(37, 23);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path shipped = folder_.path() / c.what / "shipped";
        // A cache whose own folder is the shipped one stands in for the build step that makes
        // these files.
        SdlRasterDiskCache maker(shipped);
        maker.Store(kDocument, 36, 22, *made);
        std::string bytes = ReadAll(maker.FileFor(kDocument, 36, 22));
        c.spoil(bytes);
        WriteAll(maker.FileFor(kDocument, 36, 22), bytes);

        // The shipped folder is static, shared by every cache in the process, so it is set back at
        // the end of each round to keep it from reaching other tests.
        SdlRasterDiskCache::SetShippedFolder(shipped);
        SdlRasterDiskCache own(folder_.path() / c.what / "own");
        // Expected even for the damaged files: Holds answers for a file that Load then turns down.
        EXPECT_TRUE(own.Holds(kDocument, 36, 22));
        EXPECT_FALSE(own.Holds(kDocument, 36, 21)) << "another size";
        // The count is static too and may already include loads of earlier tests, so only its
        // growth is compared.
        const std::size_t loadedBefore = SdlRasterDiskCache::LoadedThisRun();
        const SdlSurfacePtr back = own.Load(kDocument, 36, 22);
        EXPECT_EQ(back != nullptr, c.taken);
        EXPECT_EQ(SdlRasterDiskCache::LoadedThisRun() - loadedBefore, c.taken ? 1u : 0u);
        if (back) {
            EXPECT_EQ(Bytes(*back), Bytes(*made));
        }
        EXPECT_EQ(own.Load(kDocument + " ", 36, 22), nullptr) << "another document";
        // What the cache makes itself goes to its own folder, never over the shipped file.
        own.Store(kDocument, 36, 22, *Mixed(36, 22));
        // In the damaged cases these are the spoilt bytes, which must also stay as they were.
        EXPECT_EQ(ReadAll(maker.FileFor(kDocument, 36, 22)), bytes);
        const SdlSurfacePtr ownCopy = own.Load(kDocument, 36, 22);
        ASSERT_TRUE(ownCopy);
        // The shipped raster is 37 wide and the cache's own 36, so the width tells which file was
        // read.
        EXPECT_EQ(ownCopy->w, 36) << "its own file comes first";
        SdlRasterDiskCache::SetShippedFolder({});
    }
}

/// The one picture, read from memory.
class OnePicture final : public engine::AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string& file, std::string*) const override {
        if (file == "T/badge.svg") return kDocument;
        return std::nullopt;
    }
};

TEST_F(RasterDiskCacheTest, APictureWhoseKeptFileIsDamagedIsRasterisedAgainAndKeptAnew) {
    SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    OnePicture files;
    // Builds a new picture cache for each call, so the folder is all that carries over from one
    // call to the next, and returns the picture's pixels, or an empty vector if no texture was
    // made.
    const auto drawn = [&](const std::filesystem::path& folder) {
        platform::SdlPictureCache::Limits limits;
        limits.rasterFolder = folder;
        platform::SdlPictureCache cache(renderer, files, limits);
        SDL_Texture* texture = cache.GetAtDrawnSize("T/badge.svg", 61, 45, false);
        std::vector<Uint8> pixels(61 * 45 * 4);
        if (!texture) return std::vector<Uint8>{};
        // The renderer's own surface is only 8 x 8, so the picture is drawn into a target texture
        // of its full size to be read back.
        SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 61, 45);
        // Without blending, the copy takes colour and alpha as they are instead of mixing them
        // with what the target held.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer, copy);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // Has to come before the target is reset, since it reads from the current target.
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 61 * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(copy);
        return pixels;
    };
    // The reference is drawn with no raster folder given; the later draws must match it.
    const std::vector<Uint8> fresh = drawn({});
    ASSERT_FALSE(fresh.empty());
    const std::filesystem::path folder = folder_.path() / "rasters";
    EXPECT_EQ(drawn(folder), fresh) << "first run";
    EXPECT_EQ(drawn(folder), fresh) << "from the kept file";
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    const std::string whole = ReadAll(kept[0]);
    std::string damaged = whole;
    // One bit flips and the length stays the same, so the size alone cannot give the damage away.
    damaged[damaged.size() - 2] ^= 0x40;
    WriteAll(kept[0], damaged);
    EXPECT_EQ(drawn(folder), fresh) << "past a damaged file";
    // Equal bytes also require that rasterising and storing the same picture twice gives the same
    // file.
    EXPECT_EQ(ReadAll(kept[0]), whole) << "the damaged file was not written again";
    // The picture caches ended with their calls, so none outlives the renderer, and the surface it
    // draws on is still alive here.
    SDL_DestroyRenderer(renderer);
}

} // namespace
