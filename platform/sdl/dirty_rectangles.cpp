#include "platform/sdl/dirty_rectangles.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {
// Past this share of the surface, one pass over all of it is cheaper than several over parts.
constexpr long long kWholeSurfacePercent = 70;
// The matching table grows with the product of the entries that differ; beyond this, everything
// is drawn again.
constexpr std::size_t kMostMatchCells = std::size_t{1} << 21;

PixelBox Clipped(const PixelBox& box, const PixelBox& surface) {
    PixelBox inside = box.Intersected(surface);
    return inside.empty() ? PixelBox{} : inside;
}

/// What is left of `box` outside `cover`, as up to four rectangles: the bands above and below it,
/// and the pieces on either side between them.
void Uncovered(const PixelBox& box, const PixelBox& cover, std::vector<PixelBox>& out) {
    if (!box.Intersects(cover)) {
        out.push_back(box);
        return;
    }
    const PixelBox middle = box.Intersected(cover);
    const PixelBox pieces[] = {{box.left, box.top, box.right, middle.top},
                               {box.left, middle.bottom, box.right, box.bottom},
                               {box.left, middle.top, middle.left, middle.bottom},
                               {middle.right, middle.top, box.right, middle.bottom}};
    for (const PixelBox& piece : pieces) {
        if (!piece.empty()) out.push_back(piece);
    }
}

/// Marks the entries of both frames that belong to the longest common subsequence of fingerprints.
bool Match(const std::vector<DrawnEntry>& last, const std::vector<DrawnEntry>& now, std::vector<bool>& lastMatched,
           std::vector<bool>& nowMatched) {
    lastMatched.assign(last.size(), false);
    nowMatched.assign(now.size(), false);
    std::size_t head = 0;
    while (head < last.size() && head < now.size() && last[head].fingerprint == now[head].fingerprint) {
        lastMatched[head] = nowMatched[head] = true;
        ++head;
    }
    std::size_t tail = 0;
    while (tail < last.size() - head && tail < now.size() - head &&
           last[last.size() - 1 - tail].fingerprint == now[now.size() - 1 - tail].fingerprint) {
        lastMatched[last.size() - 1 - tail] = nowMatched[now.size() - 1 - tail] = true;
        ++tail;
    }
    const std::size_t n = last.size() - head - tail;
    const std::size_t m = now.size() - head - tail;
    if (n == 0 || m == 0) return true;
    if ((n + 1) * (m + 1) > kMostMatchCells) return false;
    // lengths[i][j]: the longest common run of last[head+i..] and now[head+j..].
    static thread_local std::vector<std::uint16_t> lengths;
    lengths.assign((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return lengths[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = last[head + i].fingerprint == now[head + j].fingerprint
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (last[head + i].fingerprint == now[head + j].fingerprint) {
            lastMatched[head + i] = nowMatched[head + j] = true;
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return true;
}

/// One pass that puts each box into the first kept one it joins cheaply: the pieces of a pile
/// that creep by a pixel come as many small boxes side by side, most of them overlapping, and
/// on a large screen there are more of them than the pair by pair joining takes.
void JoinInOnePass(std::vector<PixelBox>& rects, long long slack) {
    std::vector<PixelBox> kept;
    kept.reserve(rects.size());
    for (const PixelBox& rect : rects) {
        bool joined = false;
        for (PixelBox& into : kept) {
            const PixelBox both = into.United(rect);
            if (both.area() - into.area() - rect.area() <= slack) {
                into = both;
                joined = true;
                break;
            }
        }
        if (!joined) kept.push_back(rect);
    }
    rects.swap(kept);
}

/// Joins rectangles that waste little together, then the cheapest pairs until few are left.
void Join(std::vector<PixelBox>& rects, const DirtyLimits& limits) {
    if (rects.size() > limits.mostBoxesToJoin) JoinInOnePass(rects, limits.joinSlack);
    if (rects.size() > limits.mostBoxesToJoin) {
        // Joining pair by pair grows with the cube of their number: so many changes are one area.
        PixelBox all;
        for (const PixelBox& rect : rects) all = all.United(rect);
        rects.assign(1, all);
        return;
    }
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t a = 0; a < rects.size() && !joined; ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const PixelBox both = rects[a].United(rects[b]);
                // Overlapping ones too only when their union costs little more than both: the union
                // of a band over the sky and a puff of smoke reaching below it would take in the
                // screen between them.
                if (both.area() - rects[a].area() - rects[b].area() <= limits.joinSlack) {
                    rects[a] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                    break;
                }
            }
        }
    }
    while (rects.size() > limits.mostRectangles) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        long long bestWaste = -1;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const long long waste = rects[a].United(rects[b]).area() - rects[a].area() - rects[b].area();
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        rects[bestA] = rects[bestA].United(rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

/// Joins rectangles of the same columns, one above the other, where the rows between them cost no
/// more than `slack` pixels.
void StackColumns(std::vector<PixelBox>& rects, long long slack) {
    std::sort(rects.begin(), rects.end(), [](const PixelBox& a, const PixelBox& b) {
        if (a.left != b.left) return a.left < b.left;
        if (a.right != b.right) return a.right < b.right;
        return a.top < b.top;
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (kept > 0) {
            PixelBox& above = rects[kept - 1];
            const PixelBox& next = rects[i];
            const long long gap = static_cast<long long>(std::max(0, next.top - above.bottom)) * (next.right - next.left);
            if (above.left == next.left && above.right == next.right && gap <= slack) {
                above.bottom = std::max(above.bottom, next.bottom);
                continue;
            }
        }
        rects[kept++] = rects[i];
    }
    rects.resize(kept);
}

/// Grows every rectangle that cuts through an entry drawn whole until it holds the entry.
bool GrowOverWholeDraws(std::vector<PixelBox>& rects, const std::vector<DrawnEntry>& now, const PixelBox& surface) {
    bool grew = false;
    for (PixelBox& rect : rects) {
        bool again = true;
        while (again) {
            again = false;
            for (const DrawnEntry& entry : now) {
                if (!entry.drawnWhole) continue;
                const PixelBox box = Clipped(entry.box, surface);
                if (rect.Intersects(box) && !rect.Contains(box)) {
                    rect = rect.United(box);
                    again = grew = true;
                }
            }
        }
    }
    return grew;
}
} // namespace

PixelBox PixelBox::United(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Intersected(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

std::vector<PixelBox> DirtyRectangles(const std::vector<DrawnEntry>& last, const std::vector<DrawnEntry>& now,
                                      const PixelBox& surface, const DirtyLimits& limits,
                                      const std::vector<ChangeWithin>& within) {
    std::vector<bool> lastMatched;
    std::vector<bool> nowMatched;
    if (!Match(last, now, lastMatched, nowMatched)) return {surface};
    std::vector<PixelBox> rects;
    std::vector<PixelBox> left;
    std::vector<PixelBox> cut;
    // A matched entry in front draws the same pixels in both frames over all it covers, and
    // whatever changed behind it does not show there.
    const auto addCut = [&](const PixelBox& changed, const std::vector<DrawnEntry>& entries,
                            const std::vector<bool>& matched, std::size_t behind) {
        const PixelBox box = Clipped(changed, surface);
        if (box.empty()) return;
        left.assign(1, box);
        for (std::size_t j = behind + 1; j < entries.size() && !left.empty(); ++j) {
            if (!matched[j] || entries[j].opaque.empty()) continue;
            cut.clear();
            for (const PixelBox& piece : left) Uncovered(piece, entries[j].opaque, cut);
            left.swap(cut);
        }
        rects.insert(rects.end(), left.begin(), left.end());
    };
    const auto add = [&](const std::vector<DrawnEntry>& entries, const std::vector<bool>& matched) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!matched[i]) addCut(entries[i].box, entries, matched, i);
        }
    };
    add(last, lastMatched);
    add(now, nowMatched);
    if (!within.empty()) {
        std::vector<PixelBox> changed;
        changed.swap(rects);
        for (const ChangeWithin& change : within) {
            // An entry that found no match is drawn again over all of its box anyway.
            if (change.entry < now.size() && nowMatched[change.entry]) addCut(change.box, now, nowMatched, change.entry);
        }
        // The parts of a moved picture come as many thin bands, each cut into slivers at the sides
        // of what covers it; slivers of the same columns one above the other join first, in one
        // sweep, as the pair by pair joining would have joined them.
        StackColumns(rects, limits.joinSlack);
        rects.insert(rects.end(), changed.begin(), changed.end());
    }
    do {
        Join(rects, limits);
        long long total = 0;
        for (const PixelBox& rect : rects) total += rect.area();
        if (total * 100 >= surface.area() * kWholeSurfacePercent) return {surface};
    } while (GrowOverWholeDraws(rects, now, surface));
    return rects;
}

} // namespace platform
