// A kept coverage stands in for measuring a raster's pixels: one taken for the wrong raster (another
// document, size, rasteriser or measured area) or read damaged would leave stale pixels on a kept
// canvas, so any doubt makes the picture cache measure again.
#include "engine/resources/asset_reader.h"
#include "platform/sdl/kept_raster_coverage.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_raster_disk_cache.h"
#include "platform/sdl/sdl_raster_pool.h"
#include "platform/sdl/surface_coverage.h"
#include "tests/support/game_fixture.h"
#include "tests/support/sdl_suite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace kept_coverage_test {

using platform::DecodeKeptCoverage;
using platform::EncodeKeptCoverage;
using platform::KeptCoverageKey;
using platform::PixelBox;
using platform::RasterCoverage;

std::string Describe(const RasterCoverage& c) {
    std::ostringstream out;
    out << "content " << c.content.left << ',' << c.content.top << ' ' << c.content.right << ',' << c.content.bottom
        << " opaque " << c.opaque.left << ',' << c.opaque.top << ' ' << c.opaque.right << ',' << c.opaque.bottom;
    return out.str();
}

const KeptCoverageKey kKey{0x020600, 0x1234567890ABCDEFull, 5000, 600, 600, 601, 600, 8};
const RasterCoverage kCoverage{{3, 4, 590, 600}, {96, 104, 504, 496}};

TEST(KeptRasterCoverageTest, ComesBackOnlyUnderItsOwnKeyWholeAndUnchanged) {
    const std::string kept = EncodeKeptCoverage(kKey, kCoverage);
    const std::optional<RasterCoverage> back = DecodeKeptCoverage(kept, kKey);
    ASSERT_TRUE(back);
    EXPECT_EQ(Describe(*back), Describe(kCoverage));
    // A raster that draws nothing, and one with no opaque rectangle, are kept as such.
    const RasterCoverage none{};
    const auto nothing = DecodeKeptCoverage(EncodeKeptCoverage(kKey, none), kKey);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(Describe(*nothing), Describe(none));

    struct Case {
        const char* what;
        std::function<void(KeptCoverageKey&)> otherKey;
        std::function<void(std::string&)> spoil;
    };
    const auto same = [](auto&) {};
    const Case cases[] = {
        {"another rasteriser", [](KeptCoverageKey& k) { ++k.rasteriser; }, same},
        {"another document", [](KeptCoverageKey& k) { k.documentHash ^= 1; }, same},
        {"a document of another length", [](KeptCoverageKey& k) { ++k.documentBytes; }, same},
        {"another asked width", [](KeptCoverageKey& k) { ++k.askedWidth; }, same},
        {"another asked height", [](KeptCoverageKey& k) { --k.askedHeight; }, same},
        {"another measured width", [](KeptCoverageKey& k) { --k.areaWidth; }, same},
        {"another measured height", [](KeptCoverageKey& k) { ++k.areaHeight; }, same},
        {"measured in other squares", [](KeptCoverageKey& k) { k.block = 4; }, same},
        {"cut short", same, [](std::string& b) { b.resize(b.size() - 1); }},
        {"empty", same, [](std::string& b) { b.clear(); }},
        {"bytes added", same, [](std::string& b) { b += '\0'; }},
        {"its opaque rectangle changed", same, [](std::string& b) { b[b.size() - 12] ^= 0x01; }},
        {"its content changed", same, [](std::string& b) { b[b.size() - 40] ^= 0x02; }},
        {"its sum changed", same, [](std::string& b) { b.back() ^= 0x40; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptCoverageKey key = kKey;
        c.otherKey(key);
        std::string bytes = kept;
        c.spoil(bytes);
        EXPECT_FALSE(DecodeKeptCoverage(bytes, key));
    }
}

TEST(KeptRasterCoverageTest, ARectangleOutsideTheMeasuredAreaIsRefused) {
    const RasterCoverage outside[] = {
        {{0, 0, 602, 600}, {}},        // wider than the area
        {{0, 0, 601, 601}, {}},        // taller
        {{-1, 0, 601, 600}, {}},       // before its left edge
        {{0, 0, 601, 600}, {8, 8, 8, 16}}, // a rectangle of no width that is not the empty one
        {{0, 0, 601, 600}, {16, 8, 8, 16}}, // turned inside out
    };
    for (const RasterCoverage& c : outside) {
        SCOPED_TRACE(Describe(c));
        EXPECT_FALSE(DecodeKeptCoverage(EncodeKeptCoverage(kKey, c), kKey));
    }
}

// A picture big enough to be measured: see-through margins, an opaque square, a soft circle.
const std::string kBigDocument =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600">)"
    R"(<rect x="100" y="120" width="400" height="380" fill="#3080c0"/>)"
    R"(<circle cx="300" cy="60" r="50" fill="#f0d020" fill-opacity="0.5"/></svg>)";

class BigPicture final : public engine::AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string& file, std::string*) const override {
        if (file == "T/big.svg") return kBigDocument;
        return std::nullopt;
    }
};

std::size_t CoverageFilesIn(const std::filesystem::path& folder) {
    std::size_t found = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() == ".coverage") ++found;
    }
    return found;
}

class KeptCoverageInThePictureCacheTest : public testsupport::SdlSuite {
protected:
    void SetUp() override {
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_ = SDL_CreateSoftwareRenderer(target_.get());
        ASSERT_NE(renderer_, nullptr);
        std::string error;
        made_ = platform::SdlRasterPool::Rasterise(kBigDocument, 600, 600, error);
        ASSERT_TRUE(made_) << error;
        measured_ = platform::MeasureSurfaceCoverage(*made_, made_->w, made_->h);
        ASSERT_FALSE(measured_.opaque.empty()) << "the fixture needs an opaque part";
        ASSERT_NE(Describe(measured_), Describe(RasterCoverage{{0, 0, made_->w, made_->h}, {0, 0, made_->w, made_->h}}));
    }
    void TearDown() override {
        platform::SdlRasterDiskCache::SetShippedFolder({});
        if (renderer_) SDL_DestroyRenderer(renderer_);
    }

    /// The coverage a cache keeping its rasters in `folder` gives the picture drawn at 600 x 600.
    std::string CoverageDrawnWith(const std::filesystem::path& folder) {
        platform::SdlPictureCache::Limits limits;
        limits.rasterFolder = folder;
        // Made whole, as the browser makes them and as the fixture's raster was.
        limits.rasteriseInStrips = false;
        platform::SdlPictureCache cache(renderer_, files_, limits);
        cache.MeasureCoverage(true);
        std::uint64_t picture = 0;
        if (!cache.Get("T/big.svg", 600, 600, &picture)) return "not drawn";
        const RasterCoverage* coverage = cache.CoverageOf(picture, made_->w, made_->h);
        return coverage ? Describe(*coverage) : "not measured";
    }

    testsupport::TemporaryFolder folder_;
    platform::SdlSurfacePtr target_;
    SDL_Renderer* renderer_ = nullptr;
    BigPicture files_;
    platform::SdlSurfacePtr made_;
    RasterCoverage measured_;
};

// As a build ships the first menu's rasters: the cache takes the shipped coverage, which is the one
// it would measure, and measures (and keeps) nothing itself.
TEST_F(KeptCoverageInThePictureCacheTest, AShippedCoverageIsTheMeasuredOneAndSparesTheMeasuring) {
    const std::filesystem::path shipped = folder_.path() / "shipped";
    platform::SdlRasterDiskCache maker(shipped);
    maker.Store(kBigDocument, 600, 600, *made_);
    platform::KeepWholeRasterCoverage(maker, kBigDocument, 600, 600, *made_);
    ASSERT_EQ(CoverageFilesIn(shipped), 1u);
    platform::SdlRasterDiskCache::SetShippedFolder(shipped);

    const std::filesystem::path own = folder_.path() / "own";
    EXPECT_EQ(CoverageDrawnWith(own), Describe(measured_));
    EXPECT_EQ(CoverageFilesIn(own), 0u) << "measured although the shipped coverage was there";

    // Without one shipped, the cache measures the same and keeps it for the next start.
    platform::SdlRasterDiskCache::SetShippedFolder({});
    const std::filesystem::path fresh = folder_.path() / "fresh";
    EXPECT_EQ(CoverageDrawnWith(fresh), Describe(measured_));
    EXPECT_EQ(CoverageFilesIn(fresh), 1u);
    EXPECT_EQ(CoverageDrawnWith(fresh), Describe(measured_)) << "read back";
}

// A kept file that is not the raster's own coverage is never taken; one under exactly the key the
// cache looks for is (the made-up rectangles below come back), which is what spares the measuring.
TEST_F(KeptCoverageInThePictureCacheTest, OnlyACoverageKeptForExactlyThatRasterIsTaken) {
    const RasterCoverage madeUp{{10, 10, 50, 50}, {20, 20, 40, 40}};
    const platform::MeasuredArea whole{made_->w, made_->h, platform::kCoverageBlock};
    struct Case {
        const char* what;
        std::function<void(platform::SdlRasterDiskCache&)> keep;
        bool taken;
    };
    const Case cases[] = {
        {"under the raster's own key", [&](auto& d) { d.StoreCoverage(kBigDocument, 600, 600, whole, madeUp); }, true},
        {"of another area", [&](auto& d) { d.StoreCoverage(kBigDocument, 600, 600, {whole.width, whole.height - 1, whole.block}, madeUp); }, false},
        {"in other squares", [&](auto& d) { d.StoreCoverage(kBigDocument, 600, 600, {whole.width, whole.height, 16}, madeUp); }, false},
        {"of another document",
         [&](auto& d) {
             d.StoreCoverage(kBigDocument + " ", 600, 600, whole, madeUp);
             std::filesystem::rename(d.CoverageFileFor(kBigDocument + " ", 600, 600), d.CoverageFileFor(kBigDocument, 600, 600));
         },
         false},
        {"damaged",
         [&](auto& d) {
             d.StoreCoverage(kBigDocument, 600, 600, whole, madeUp);
             std::fstream file(d.CoverageFileFor(kBigDocument, 600, 600), std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(60);
             file.put('\x7f');
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = folder_.path() / c.what;
        platform::SdlRasterDiskCache disk(folder);
        c.keep(disk);
        EXPECT_EQ(CoverageDrawnWith(folder), Describe(c.taken ? madeUp : measured_));
    }
}

TEST_F(KeptCoverageInThePictureCacheTest, ACoverageGoesWhenItsRasterIsTrimmed) {
    const std::filesystem::path folder = folder_.path() / "trimmed";
    {
        platform::SdlRasterDiskCache disk(folder);
        disk.Store(kBigDocument, 600, 600, *made_);
        platform::KeepWholeRasterCoverage(disk, kBigDocument, 600, 600, *made_);
    }
    ASSERT_EQ(CoverageFilesIn(folder), 1u);
    // A folder of one byte at most: the next store trims everything kept before it.
    platform::SdlRasterDiskCache small(folder, 1);
    small.Store(kBigDocument, 300, 300, *made_);
    EXPECT_FALSE(std::filesystem::exists(small.FileFor(kBigDocument, 600, 600)));
    EXPECT_EQ(CoverageFilesIn(folder), 0u);
}

} // namespace kept_coverage_test
