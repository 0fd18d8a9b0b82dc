#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/turned_picture_blit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace platform {

/// Turned draws kept as they came out, for those that stay put: a pile of pieces at rest is drawn
/// again in every frame that something moves over it, and a kept copy costs a blend a pixel
/// instead of a turn. A draw is kept once it was asked for two frames running, exactly the same
/// (picture, placement, tint), so what moves or turns every frame fills nothing.
class TurnedPictureCopies {
public:
    explicit TurnedPictureCopies(std::size_t maxBytes);

    struct Draw {
        std::uint64_t picture = 0; ///< names the source's pixels (SdlPictureCache)
        std::uint32_t layout = 0;  ///< the pixel format the source is in
        TurnedPlacement placement;
        ByteTint tint;
    };
    /// The draw's copy when the frame before drew it too (made from `source` now if need be); null
    /// for a draw new this frame, which is to be drawn from the source. Valid until the next call.
    const TurnedCopy* Get(const Draw& draw, const PixelPlane& source);
    /// Draws asked for before this call count as the last frame's.
    void EndFrame();

    std::size_t count() const { return copies_.size(); }
    std::size_t bytes() const { return copies_.bytes(); }

private:
    using Key = std::array<std::uint32_t, 16>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    static Key KeyOf(const Draw& draw, const PixelPlane& source);
    struct Kept {
        TurnedCopy copy;
        std::uint64_t drawnInFrame = 0;
    };

    std::size_t maxBytes_;
    std::uint64_t frame_ = 0;
    LruCache<Key, Kept, KeyHash> copies_;
    std::unordered_set<Key, KeyHash> askedLastFrame_;
    std::unordered_set<Key, KeyHash> askedThisFrame_;
};

} // namespace platform
