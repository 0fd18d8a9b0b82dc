#include "platform/sdl/settled_layer_changes.h"

#include <algorithm>
#include <cstdint>

namespace platform {

std::optional<std::vector<PixelBox>> SettledLayerChanges(const std::vector<DrawnEntry>& kept,
                                                         const std::vector<DrawnEntry>& now, const PixelBox& surface,
                                                         const std::vector<ChangeWithin>& within) {
    const bool same = kept.size() == now.size() &&
                      std::equal(kept.begin(), kept.end(), now.begin(), [](const DrawnEntry& a, const DrawnEntry& b) {
                          return a.fingerprint == b.fingerprint;
                      });
    if (same && within.empty()) return std::vector<PixelBox>{};
    std::vector<PixelBox> areas = DirtyRectangles(kept, now, surface, {}, within);
    // Drawing most of it in parts costs more than all of it at once.
    if (areas.size() == 1 && areas.front().Contains(surface)) return std::nullopt;
    return areas;
}

std::vector<DrawnEntry> WithRedrawnAreas(const std::vector<DrawnEntry>& now, const std::vector<PixelBox>& areas) {
    std::vector<DrawnEntry> entries = now;
    entries.reserve(now.size() + areas.size());
    // Fingerprints no entry of a frame before has: a redrawn area never matches anything.
    std::uint64_t mark = 0xA2EA5D2A1F0000ull;
    for (const PixelBox& area : areas) entries.push_back(DrawnEntry{++mark, area, false, PixelBox{}});
    return entries;
}

} // namespace platform
