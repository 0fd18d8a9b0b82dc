#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// The columns of one row of a picture outside which every pixel is fully clear (all four bytes
/// zero, as a premultiplied clear pixel is): [left, right), empty (left == right) for a clear row.
struct RowSpan {
    int left = 0;
    int right = 0;
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

/// Each row's span, for a picture of `width` x `height` pixels `pitch` bytes apart. A turned draw
/// of a thrower's arm or a round puff spends most of its pixels on clear corners; knowing where the
/// rows hold anything lets it leave those out without reading them.
std::vector<RowSpan> RowSpansOf(const std::uint32_t* pixels, int width, int height, int pitch);

/// The smallest span that holds the spans of rows [first, last] of `rows` rows (clamped to those).
RowSpan UnitedSpans(const RowSpan* spans, int rows, int first, int last);

} // namespace platform
