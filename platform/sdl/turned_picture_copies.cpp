#include "platform/sdl/turned_picture_copies.h"

#include "platform/sdl/clear_page_release.h"

#include <bit>

namespace platform {

namespace {
// Far more than the pieces of a full pile; the byte budget is what binds.
constexpr std::size_t kMostCopies = 512;
// A copy this share of the budget or more would push out most others: such a draw is turned anew.
constexpr std::size_t kLargestShare = 4;
} // namespace

TurnedPictureCopies::TurnedPictureCopies(std::size_t maxBytes) : maxBytes_(maxBytes), copies_(kMostCopies, maxBytes) {}

std::size_t TurnedPictureCopies::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const std::uint32_t word : key) h = (h ^ word) * 0x100000001B3ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

TurnedPictureCopies::Key TurnedPictureCopies::KeyOf(const Draw& draw, const PixelPlane& source) {
    // Every input of the draw's pixels, the floats to the last bit.
    const TurnedPlacement& p = draw.placement;
    const ByteTint& t = draw.tint;
    return {static_cast<std::uint32_t>(draw.picture),
            static_cast<std::uint32_t>(draw.picture >> 32),
            draw.layout,
            static_cast<std::uint32_t>(source.width),
            static_cast<std::uint32_t>(source.height),
            std::bit_cast<std::uint32_t>(p.x),
            std::bit_cast<std::uint32_t>(p.y),
            std::bit_cast<std::uint32_t>(p.width),
            std::bit_cast<std::uint32_t>(p.height),
            std::bit_cast<std::uint32_t>(p.pivotX),
            std::bit_cast<std::uint32_t>(p.pivotY),
            std::bit_cast<std::uint32_t>(p.degrees),
            (p.flipX ? 1u : 0u) | (p.flipY ? 2u : 0u),
            static_cast<std::uint32_t>(t.byte[0]) | static_cast<std::uint32_t>(t.byte[1]) << 8 |
                static_cast<std::uint32_t>(t.byte[2]) << 16 | static_cast<std::uint32_t>(t.byte[3]) << 24,
            static_cast<std::uint32_t>(t.alphaByte),
            0u};
}

const TurnedCopy* TurnedPictureCopies::Get(const Draw& draw, const PixelPlane& source) {
    const Key key = KeyOf(draw, source);
    if (Kept* found = copies_.Find(key)) {
        found->drawnInFrame = frame_;
        return &found->copy;
    }
    askedThisFrame_.insert(key);
    if (!askedLastFrame_.contains(key)) return nullptr;
    const PixelBox reach = TurnedReach(draw.placement, source.width, source.height);
    const std::size_t bytes = static_cast<std::size_t>(reach.area()) * 4;
    if (bytes * kLargestShare > maxBytes_) return nullptr;
    // Room is made only from copies no longer drawn: pushing out one drawn a frame ago would have
    // it turned into a copy again next frame, and more draws at rest than fit would take turns
    // being copied, each frame, at a cost above drawing them straight.
    while (copies_.size() > 0 && copies_.bytes() + bytes > maxBytes_) {
        const Kept* oldest = copies_.Oldest();
        if (oldest->drawnInFrame + 1 >= frame_) return nullptr;
        copies_.EraseOldest();
    }
    TurnedCopy copy = MakeTurnedCopy(source, draw.placement, draw.tint);
    // The corners a turn leaves see-through are zeros; whole pages of them need no memory.
    ReleaseClearPages(copy.pixels.data(), copy.pixels.size() * 4);
    return &copies_.Insert(key, Kept{std::move(copy), frame_}, bytes).copy;
}

void TurnedPictureCopies::EndFrame() {
    ++frame_;
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
}

} // namespace platform
