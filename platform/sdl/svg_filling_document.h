#pragma once

#include <string>

namespace platform {

/// The document with its root told to fill width x height whatever its own proportions, each side
/// scaled on its own: SDL_image's rasteriser keeps a document's proportions, which would leave a
/// squashed draw (the sky, as wide as any screen) to a stretch at every draw. `naturalWidth` x
/// `naturalHeight` is the document's own size, the viewBox of one that states none.
std::string SvgFillingDocument(const std::string& source, float naturalWidth, float naturalHeight, int width, int height);

} // namespace platform
