#pragma once

#include "engine/resources/sprite.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class AssetReader;

/// Loads pictures and documents by resource path and keeps what it found. A resource path names a
/// content file without its extension ("Worlds/world1" finds "Worlds/world1.svg" or ".png").
class Resources {
public:
    void SetReader(const AssetReader* reader) {
        reader_ = reader;
        sprites_.clear();
    }
    const AssetReader* reader() const { return reader_; }

    /// An invalid sprite (empty file) when nothing is found, so that a missing picture draws nothing.
    const Sprite& LoadSprite(const std::string& path, float pixelsPerUnit = 100.0f);
    std::optional<std::string> LoadText(const std::string& file, std::string* error = nullptr) const;

    /// Natural size of an SVG (width/height or viewBox) or PNG (header) document.
    static std::optional<Vector2> ImageSize(const std::string& file, const std::string& bytes);

private:
    const AssetReader* reader_ = nullptr;
    std::map<std::pair<std::string, float>, Sprite> sprites_;
};

} // namespace engine
