#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/resources/sprite.h"

#include <memory>
#include <string>

namespace engine {

class StreamPicture;

/// A picture filling its element's rectangle. Without a picture it is a plain rectangle of its
/// colour (dimmers behind popups, bars); with a picture path that resolves to nothing it draws nothing.
class UIImage : public Component {
public:
    Color color;
    /// Fits the picture inside the rectangle at its own aspect instead of stretching it; the spare
    /// room is split by the pivot, as a pivot at the bottom keeps the picture on the bottom edge.
    bool preserveAspect = false;
    /// Touches that begin on it go no further: a full-screen panel keeps taps off the world below.
    bool raycastTarget = true;
    /// A picture that changes while shown (a playing video) drawn over the whole rectangle instead of
    /// the sprite, untinted at the colour's alpha; the backend shows nothing while it has no frame.
    std::shared_ptr<const StreamPicture> stream;
    /// Leaves its rectangle transparent, whatever was drawn there before: where the platform shows
    /// something of its own beneath the game's drawing (a browser's video element), it is seen
    /// there, under whatever is drawn after it.
    bool seeThrough = false;

    void Awake() override;

    /// Resource path ("Menu/playButton"); an empty path makes it a plain rectangle again.
    void SetSprite(const std::string& path);
    const Sprite& sprite() const { return sprite_; }
    const std::string& spritePath() const { return spritePath_; }
    /// Sizes the element to the picture's natural size in canvas units.
    void SetNativeSize();

private:
    Sprite sprite_;
    std::string spritePath_;
};

} // namespace engine
