#pragma once

#include <optional>
#include <string>

namespace platform {

/// The document whose raster at width x height (as IMG_LoadSizedSVG_RW makes it) is `svg`'s, cut
/// to the columns [left, left + columns): rasterised at columns x height, it gives those columns
/// of the whole raster, so that a large picture can be made on several threads at once. For a
/// document told to fill that size (its root sized so, `preserveAspectRatio="none"`) or one of its
/// own size that scales to exactly that size; both with a viewBox. Nothing for any other.
///
/// Strips are columns, not rows: the rasteriser walks each edge down the rows from where it
/// starts, so a strip of rows would restart long edges at its top and shift them by a pixel or
/// more against the whole raster; a strip of columns walks every edge down the same rows.
std::optional<std::string> SvgStripDocument(const std::string& svg, int width, int height, int left, int columns);

} // namespace platform
