/*
 * Scans each row of pixels inwards from both ends for its first and last nonzero pixel, and merges
 * such spans over a run of rows.
 */
#include "platform/sdl/picture_row_spans.h"

#include <algorithm>
#include <cstddef>

namespace platform {

std::vector<RowSpan> RowSpansOf(const std::uint32_t* pixels, int width, int height, int pitch) {
    std::vector<RowSpan> spans(static_cast<std::size_t>(std::max(height, 0)));
    // Null pixels still give one empty span per row, so the result can be indexed by row.
    if (!pixels) return spans;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pitch);
        int left = 0;
        while (left < width && row[left] == 0) ++left;
        int right = width;
        while (right > left && row[right - 1] == 0) --right;
        spans[static_cast<std::size_t>(y)] = left < right ? RowSpan{left, right} : RowSpan{0, 0};
    }
    return spans;
}

RowSpan UnitedSpans(const RowSpan* spans, int rows, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    RowSpan united;
    bool any = false;
    for (int y = first; y <= last; ++y) {
        const RowSpan& span = spans[y];
        // A clear row is stored as {0, 0}; merging it would pull the left edge to 0, turning {5,
        // 9} into {0, 9}.
        if (span.left >= span.right) continue;
        united = any ? RowSpan{std::min(united.left, span.left), std::max(united.right, span.right)} : span;
        any = true;
    }
    return united;
}

} // namespace platform
