#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// A picture's pixels at one raster size: what the caches of copies made from rasters are keyed by.
struct PictureAtSize {
    std::uint64_t picture = 0; ///< the name of the picture's pixels
    int width = 0;
    int height = 0;
    bool operator==(const PictureAtSize&) const = default;
};

struct PictureAtSizeHash {
    std::size_t operator()(const PictureAtSize& key) const {
        std::uint64_t h = key.picture * 0x9E3779B97F4A7C15ull;
        h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.width)) << 32 |
              static_cast<std::uint32_t>(key.height)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

} // namespace platform
