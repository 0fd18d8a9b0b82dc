/*
 * Packs measured coverage into a fixed-size record and reads it back only for the same key.
 * Encoding fills the key's fields, then the two rectangles, then a sum over both. Decoding builds
 * the key's fields afresh and compares them with the stored ones, then checks the sum and the
 * rectangles' bounds. The record is the raw memory of File, so its layout and byte order are those
 * of the machine that wrote it.
 */
#include "platform/sdl/kept_raster_coverage.h"

#include <cstddef>
#include <cstring>

namespace platform {

namespace {

constexpr char kMagic[8] = {'B', 'W', 'C', 'O', 'V', 'R', '0', '1'};

// Field order matters: everything before content is compared with the key as one block, and sum
// stays last because SumOf stops at its offset.
struct File {
    char magic[8];
    std::uint32_t rasteriser;
    std::int32_t askedWidth;
    std::int32_t askedHeight;
    std::int32_t areaWidth;
    std::int32_t areaHeight;
    std::int32_t block;
    std::uint64_t documentHash;
    std::uint64_t documentBytes;
    std::int32_t content[4];
    std::int32_t opaque[4];
    std::uint64_t sum; ///< of every byte before it
};

// 64-bit FNV-1a, relying on unsigned wraparound. It detects accidental damage.
std::uint64_t SumOf(const File& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&file);
    std::uint64_t sum = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < offsetof(File, sum); ++i) {
        sum ^= bytes[i];
        sum *= 0x100000001B3ull;
    }
    return sum;
}

void Put(std::int32_t (&out)[4], const PixelBox& box) {
    out[0] = box.left;
    out[1] = box.top;
    out[2] = box.right;
    out[3] = box.bottom;
}

/// An empty box, or one of positive size inside the area.
bool Take(const std::int32_t (&in)[4], int width, int height, PixelBox& box) {
    box = {in[0], in[1], in[2], in[3]};
    // All zeros is the only empty form accepted; {5, 5, 5, 5} fails the test below, so such a
    // record reads as a miss.
    if (box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0) return true;
    return box.left >= 0 && box.top >= 0 && box.left < box.right && box.top < box.bottom && box.right <= width &&
           box.bottom <= height;
}

File Blank(const KeptCoverageKey& key) {
    File file;
    std::memset(&file, 0, sizeof file); // padding too: the sum runs over every byte
    std::memcpy(file.magic, kMagic, sizeof kMagic);
    file.rasteriser = key.rasteriser;
    file.askedWidth = key.askedWidth;
    file.askedHeight = key.askedHeight;
    file.areaWidth = key.areaWidth;
    file.areaHeight = key.areaHeight;
    file.block = key.block;
    file.documentHash = key.documentHash;
    file.documentBytes = key.documentBytes;
    return file;
}

} // namespace

std::string EncodeKeptCoverage(const KeptCoverageKey& key, const RasterCoverage& coverage) {
    File file = Blank(key);
    Put(file.content, coverage.content);
    Put(file.opaque, coverage.opaque);
    // Comes last, as the sum must cover both rectangles.
    file.sum = SumOf(file);
    return std::string(reinterpret_cast<const char*>(&file), sizeof file);
}

std::optional<RasterCoverage> DecodeKeptCoverage(std::string_view bytes, const KeptCoverageKey& key) {
    // The exact size is checked first because the copy below reads a whole File.
    if (bytes.size() != sizeof(File)) return std::nullopt;
    File file;
    std::memcpy(&file, bytes.data(), sizeof file);
    // The key's fields are compared as one block: a kept file of another document, size,
    // rasteriser or measure is a miss, however the rest of it reads.
    const File expected = Blank(key);
    if (std::memcmp(&file, &expected, offsetof(File, content)) != 0 || file.sum != SumOf(file)) return std::nullopt;
    RasterCoverage coverage;
    if (!Take(file.content, key.areaWidth, key.areaHeight, coverage.content) ||
        !Take(file.opaque, key.areaWidth, key.areaHeight, coverage.opaque)) {
        return std::nullopt;
    }
    return coverage;
}

} // namespace platform
