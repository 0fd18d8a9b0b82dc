#pragma once

#include <cstddef>

namespace platform {

/// Hands back to the system the memory pages inside [start, start + bytes) whose every byte is zero,
/// where the system allows it (Linux); elsewhere none. The bytes read the same afterwards (zeros,
/// which the system brings back only when a page is written), but a raster's see-through rows then
/// take no memory: large pictures are mostly clear above and below what they show.
/// Pages that the range covers only in part are left alone, since other data shares them.
/// Returns the bytes handed back.
std::size_t ReleaseClearPages(void* start, std::size_t bytes);

} // namespace platform
