#pragma once

#include "platform/sdl/dirty_rectangles.h"

#include <optional>
#include <vector>

namespace platform {

/// Where the composite of the settled layers is to be drawn again after some of its entries
/// changed since it was drawn (the sky behind them drifted by a pixel): the boxes of the entries
/// that changed, less what an unchanged opaque entry in front of them hides. Empty when no pixel
/// of it changed; none when so much did that all of it is better drawn again.
/// `within`: parts of entries matched all the same that show other pixels (a sky sunk by whole
/// pixels, matched with its last draw).
std::optional<std::vector<PixelBox>> SettledLayerChanges(const std::vector<DrawnEntry>& kept,
                                                         const std::vector<DrawnEntry>& now, const PixelBox& surface,
                                                         const std::vector<ChangeWithin>& within = {});

/// The frame's entries with each area drawn again in the composite added as a change in front of
/// all of them: the surface shows only the composite there, so every entry in front of it is drawn
/// over it again, opaque and unchanged ones too.
std::vector<DrawnEntry> WithRedrawnAreas(const std::vector<DrawnEntry>& now, const std::vector<PixelBox>& areas);

} // namespace platform
