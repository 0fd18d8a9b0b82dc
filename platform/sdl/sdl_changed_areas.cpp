/*
 * Works out which parts of a surface to draw again by comparing two frames as ordered lists of
 * fingerprints and boxes. BoxOfEntry places an entry as drawn, and BoxAround turns that place into
 * whole pixels, erring outwards. Compare pairs the entries of both frames, Add collects the boxes
 * of those left unpaired, and Join merges them into a few areas that do not overlap. The last
 * frame is carried from one Compare to the next, so a frame drawn without it must be followed by
 * Forget.
 */
#include "platform/sdl/sdl_changed_areas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

PixelBox PixelBox::Union(const PixelBox& other) const {
    // An empty box adds nothing; taking in its corners would stretch the result, towards 0, 0 for
    // a default one.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    PixelBox both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                  std::min(bottom, other.bottom)};
    // Boxes that miss each other would leave crossed edges; the default box makes all such results
    // compare equal.
    return both.Empty() ? PixelBox{} : both;
}

PixelBox BoxAround(const engine::Rect& rect, engine::Vector2 pivot, float degrees) {
    float minX = rect.x;
    float maxX = rect.x + rect.width;
    float minY = rect.y;
    float maxY = rect.y + rect.height;
    if (degrees != 0.0f) {
        const float px = rect.x + rect.width * pivot.x;
        const float py = rect.y + rect.height * pivot.y;
        const float radians = degrees * 3.14159265f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // The box grows from the pivot, which a turn leaves in place; a pivot outside the
        // rectangle can only make the box larger.
        minX = maxX = px;
        minY = maxY = py;
        for (const float cx : {rect.x, rect.x + rect.width}) {
            for (const float cy : {rect.y, rect.y + rect.height}) {
                // Either sense of turning lands in the same box once both signs are tried.
                for (const float sign : {1.0f, -1.0f}) {
                    const float x = px + (cx - px) * c - sign * (cy - py) * s;
                    const float y = py + sign * (cx - px) * s + (cy - py) * c;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
    }
    // Far outside any surface, the conversion to int must still hold.
    static constexpr float kFar = 1.0e8f;
    const auto whole = [](float v, bool up) {
        float clamped = std::clamp(v, -kFar, kFar);
        // A turn's rounding noise must not push a whole pixel edge out by one more pixel.
        if (const float nearest = std::round(clamped); std::abs(clamped - nearest) < 1.0e-3f) clamped = nearest;
        return static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
    };
    // Edges at 10 and 20.0004 give 9 and 21: the right one snaps to 20 before the spare pixel is
    // added, where rounding up alone would reach 22.
    return {whole(minX, false) - 1, whole(minY, false) - 1, whole(maxX, true) + 1, whole(maxY, true) + 1};
}

PixelBox BoxOfEntry(const engine::DrawList::Entry& entry, engine::Vector2 offset, int textWidth, int textHeight) {
    const auto moved = [offset](const engine::Rect& r) {
        return engine::Rect{r.x + offset.x, r.y + offset.y, r.width, r.height};
    };
    if (const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item)) {
        return BoxAround(moved(sprite->rect), sprite->pivot, sprite->rotation);
    }
    if (const auto* text = std::get_if<engine::TextDraw>(&entry.item)) {
        // The rendered lines may reach past the text's own rectangle.
        const engine::Rect r = moved(text->rect);
        const float w = static_cast<float>(textWidth);
        const float h = static_cast<float>(textHeight);
        float x = r.x;
        if (text->horizontal == engine::HorizontalAlign::Center) x = r.x + (r.width - w) * 0.5f;
        if (text->horizontal == engine::HorizontalAlign::Right) x = r.x + r.width - w;
        float y = r.y;
        if (text->vertical == engine::VerticalAlign::Middle) y = r.y + (r.height - h) * 0.5f;
        if (text->vertical == engine::VerticalAlign::Bottom) y = r.y + r.height - h;
        // Turned about the middle of its rectangle.
        const engine::Vector2 middle = r.Center();
        const engine::Vector2 pivot{w > 0.0f ? (middle.x - x) / w : 0.5f, h > 0.0f ? (middle.y - y) / h : 0.5f};
        return BoxAround({x, y, w, h}, pivot, text->rotation);
    }
    if (const auto* rect = std::get_if<engine::RectDraw>(&entry.item)) return BoxAround(moved(rect->rect), {}, 0.0f);
    if (const auto* stream = std::get_if<engine::StreamDraw>(&entry.item)) return BoxAround(moved(stream->rect), {}, 0.0f);
    // An item of any other kind gets an empty box, which Add drops, so its changes mark no area.
    return {};
}

const std::vector<PixelBox>& ChangedAreas::Compare(const std::vector<Drawn>& frame, bool sameSetting, int width,
                                                   int height) {
    areas_.clear();
    const PixelBox surface{0, 0, width, height};
    // With nothing comparable to go by, the whole surface is the answer; the frame is still stored
    // so that the next call can compare.
    if (!known_ || !sameSetting || width != width_ || height != height_) {
        known_ = true;
        width_ = width;
        height_ = height;
        last_ = frame;
        if (!surface.Empty()) areas_.push_back(surface);
        return areas_;
    }
    // The entries that draw the same as in the last frame and keep their order among themselves;
    // every other entry of either frame marks its pixels.
    kept_.assign(last_.size(), false);
    std::size_t next = 0;
    for (const Drawn& drawn : frame) {
        // The search starts after the last match, which keeps the order. If A, B becomes B, A,
        // then B matches and A is no longer found, so A's box is marked; that covers any pixels
        // where the two overlap and their order shows.
        std::size_t found = next;
        while (found < last_.size() && (last_[found].fingerprint != drawn.fingerprint || !(last_[found].box == drawn.box))) {
            ++found;
        }
        if (found < last_.size()) {
            kept_[found] = true;
            next = found + 1;
        } else {
            Add(drawn.box.Intersection(surface));
        }
    }
    // Entries that are gone, changed or out of order also mark where they were, since what lay
    // beneath them must show again.
    for (std::size_t i = 0; i < last_.size(); ++i) {
        if (!kept_[i]) Add(last_[i].box.Intersection(surface));
    }
    last_ = frame;
    Join(width, height);
    return areas_;
}

void ChangedAreas::Add(const PixelBox& box) {
    if (!box.Empty()) areas_.push_back(box);
}

void ChangedAreas::Join(int width, int height) {
    // Overlapping areas become one, until none overlap.
    const auto joinOverlaps = [this] {
        // A union can overlap areas already checked, so the search starts over after each join. It
        // ends because every join leaves one area fewer.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < areas_.size() && !joined; ++i) {
                for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                    if (areas_[i].Overlaps(areas_[j])) {
                        areas_[i] = areas_[i].Union(areas_[j]);
                        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                        joined = true;
                        break;
                    }
                }
            }
        }
    };
    joinOverlaps();
    while (areas_.size() > kMostAreas) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long long leastWaste = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                // No areas overlap here, so this counts the pixels drawn needlessly: two 10 x 10
                // boxes in one row, 10 apart, waste 300 - 200 = 100.
                const long long waste = areas_[i].Union(areas_[j]).Area() - areas_[i].Area() - areas_[j].Area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas_[bestI] = areas_[bestI].Union(areas_[bestJ]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestJ));
        // The new union may reach into a third area, and the sum below needs areas that do not
        // overlap, or shared pixels would count twice.
        joinOverlaps();
    }
    long long covered = 0;
    for (const PixelBox& area : areas_) covered += area.Area();
    // On a 100 x 100 surface, areas of 6500 pixels in all become one whole pass, while 5000 stay
    // as they are. An unchanged frame covers 0 and stays empty.
    if (static_cast<double>(covered) > kWholeShare * static_cast<double>(width) * static_cast<double>(height)) {
        areas_.assign(1, PixelBox{0, 0, width, height});
    }
}

} // namespace platform
