#include "platform/sdl/turned_picture_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr std::uint32_t kLanes = 0x00FF00FFu; // two channels at a time, each with a byte of headroom
constexpr int kFraction = 16;                 // bits after the point in picture coordinates
constexpr double kOne = 1 << kFraction;

/// Each channel times factor / 256, factor 0 to 256.
inline std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t factor) {
    const std::uint32_t even = ((pixel & kLanes) * factor >> 8) & kLanes;
    const std::uint32_t odd = (((pixel >> 8) & kLanes) * factor >> 8) & kLanes;
    return even | odd << 8;
}

/// Each channel times factor / 256, rounded, factor 0 to 256. Rounding keeps a premultiplied
/// colour within its alpha, as truncating does.
inline std::uint32_t ScaledRounded(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t kHalf = 0x00800080u;
    const std::uint32_t even = (((pixel & kLanes) * factor + kHalf) >> 8) & kLanes;
    const std::uint32_t odd = ((((pixel >> 8) & kLanes) * factor + kHalf) >> 8) & kLanes;
    return even | odd << 8;
}

/// a × (256 − w) + b × w, per channel, over 256, rounded.
inline std::uint32_t Between(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    constexpr std::uint32_t kHalf = 0x00800080u;
    const std::uint32_t v = 256 - w;
    const std::uint32_t even = (((a & kLanes) * v + (b & kLanes) * w + kHalf) >> 8) & kLanes;
    const std::uint32_t odd = ((((a >> 8) & kLanes) * v + ((b >> 8) & kLanes) * w + kHalf) >> 8) & kLanes;
    return even | odd << 8;
}

#if defined(__SSE2__)
/// Between(Between(c00, c01, fu), Between(c10, c11, fu), fv), then each channel times `factor`
/// / 256 rounded as ScaledRounded does (256 leaves it): the same arithmetic, every channel of the
/// four taps at once in 16-bit lanes. No sum passes 255 × 256 + 128, so no lane overflows.
/// `taps` holds c00, c01, c10 and c11 from its lowest 32 bits up, as two pairs of neighbours load.
inline std::uint32_t SampledAtOnce(__m128i taps, std::uint32_t fu, std::uint32_t fv, std::uint32_t factor) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    // The left taps' channels in the low four lanes, the right ones' in the high four.
    const __m128i acrossU = _mm_set_epi16(static_cast<short>(fu), static_cast<short>(fu), static_cast<short>(fu),
                                          static_cast<short>(fu), static_cast<short>(256 - fu),
                                          static_cast<short>(256 - fu), static_cast<short>(256 - fu),
                                          static_cast<short>(256 - fu));
    const __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(taps, zero), acrossU);
    const __m128i bottom = _mm_mullo_epi16(_mm_unpackhi_epi8(taps, zero), acrossU);
    // The top row's blend in the low lanes, the bottom row's in the high ones.
    const __m128i rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)), half), 8);
    const __m128i acrossV = _mm_set_epi16(static_cast<short>(fv), static_cast<short>(fv), static_cast<short>(fv),
                                          static_cast<short>(fv), static_cast<short>(256 - fv),
                                          static_cast<short>(256 - fv), static_cast<short>(256 - fv),
                                          static_cast<short>(256 - fv));
    const __m128i weighted = _mm_mullo_epi16(rows, acrossV);
    __m128i sample = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), half), 8);
    if (factor != 256) {
        sample = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sample, _mm_set1_epi16(static_cast<short>(factor))), half), 8);
    }
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sample, zero)));
}

inline std::uint32_t SampledAtOnce(std::uint32_t c00, std::uint32_t c01, std::uint32_t c10, std::uint32_t c11,
                                   std::uint32_t fu, std::uint32_t fv, std::uint32_t factor) {
    return SampledAtOnce(_mm_set_epi32(static_cast<int>(c11), static_cast<int>(c10), static_cast<int>(c01),
                                       static_cast<int>(c00)),
                         fu, fv, factor);
}
#endif

/// A byte 0 to 255 as a factor 0 to 256, so that 255 leaves a channel as it is.
inline std::uint32_t Factor(std::uint32_t byte) { return byte + (byte >> 7); }

/// A premultiplied sample over a pixel: its share is already in its channels; what shows through
/// is the rest, truncated so that the two never add past a full byte.
inline std::uint32_t Over(std::uint32_t sample, std::uint32_t alpha, std::uint32_t under) {
    return sample + Scaled(under, 256 - Factor(alpha));
}

/// The picture's coordinates as straight functions of the surface's: u = base + X·stepX + Y·stepY,
/// at pixel centres, in picture pixels whose own centres sit at whole numbers.
struct Axis {
    double base = 0.0;
    double stepX = 0.0;
    double stepY = 0.0;
};

struct Mapping {
    Axis u;
    Axis v;
};

Mapping MappingOf(const TurnedPlacement& p, int pictureW, int pictureH) {
    const double pivotX = static_cast<double>(p.width) * p.pivotX;
    const double pivotY = static_cast<double>(p.height) * p.pivotY;
    const double centreX = p.x + pivotX;
    const double centreY = p.y + pivotY;
    // Back from the surface into the unturned picture: the draw turns counter-clockwise on a
    // surface whose y grows downwards, so going back turns the other way.
    const double radians = static_cast<double>(p.degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double scaleX = pictureW / static_cast<double>(p.width) * (p.flipX ? -1.0 : 1.0);
    const double scaleY = pictureH / static_cast<double>(p.height) * (p.flipY ? -1.0 : 1.0);
    // Offsets from the turning point to the picture's top left, mirrored or not.
    const double fromLeft = p.flipX ? static_cast<double>(p.width) - pivotX : pivotX;
    const double fromTop = p.flipY ? static_cast<double>(p.height) - pivotY : pivotY;
    // At the centre of surface pixel (X, Y): dx = X + 0.5 - centreX, dy = Y + 0.5 - centreY, and the
    // unturned offsets are (c·dx − s·dy, s·dx + c·dy).
    const double dx0 = 0.5 - centreX;
    const double dy0 = 0.5 - centreY;
    Mapping m;
    m.u.stepX = scaleX * c;
    m.u.stepY = -scaleX * s;
    m.u.base = scaleX * (c * dx0 - s * dy0) + std::abs(scaleX) * fromLeft - 0.5;
    m.v.stepX = scaleY * s;
    m.v.stepY = scaleY * c;
    m.v.base = scaleY * (s * dx0 + c * dy0) + std::abs(scaleY) * fromTop - 0.5;
    return m;
}

/// Narrows [from, to) to the columns where a coordinate that starts at `start` and moves by `step`
/// per column stays strictly between -1 and `size` (where any of its two taps lies in the picture),
/// with a column to spare each side: the per-pixel test is exact, this only skips what surely misses.
void Narrow(double start, double step, int size, double& from, double& to) {
    if (std::abs(step) < 1e-12) {
        if (start <= -1.0 || start >= size) to = from;
        return;
    }
    double a = (-1.0 - start) / step;
    double b = (size - start) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, std::floor(a) - 1.0);
    to = std::min(to, std::ceil(b) + 1.0);
}

// Past this many picture rows under one surface row (a steep turn), uniting their spans costs
// more than the clear pixels it would leave out.
constexpr int kMostUnitedRows = 24;

/// Narrows [from, to) further to the columns whose taps may reach a pixel that is not clear, from
/// the spans of the picture rows the columns' taps fall in; false when none can. Like Narrow, it
/// keeps a column to spare each side and only skips pixels whose four taps are surely clear.
bool NarrowToRowSpans(const RowSpan* spans, int rows, double rowU, double rowV, const Mapping& m, double& from,
                      double& to) {
    const double vFirst = rowV + m.v.stepX * from;
    const double vLast = rowV + m.v.stepX * (to - 1.0);
    const int first = static_cast<int>(std::floor(std::min(vFirst, vLast))) - 1;
    const int last = static_cast<int>(std::floor(std::max(vFirst, vLast))) + 2;
    if (last - first > kMostUnitedRows) return true;
    const RowSpan span = UnitedSpans(spans, rows, first, last);
    if (span.left >= span.right) return false;
    // A tap at iu or iu + 1 lands in [left, right) only where left - 1 < u < right.
    Narrow(rowU - span.left, m.u.stepX, span.right - span.left, from, to);
    return from < to;
}

} // namespace

PixelBox TurnedReach(const TurnedPlacement& p, int pictureWidth, int pictureHeight) {
    return TurnedRectangleReach(p, p.x, p.y, p.width, p.height, pictureWidth, pictureHeight, true);
}

PixelBox TurnedRectangleReach(const TurnedPlacement& p, double x, double y, double width, double height,
                              int pictureWidth, int pictureHeight, bool holdingTheTurningPoint) {
    const double radians = static_cast<double>(p.degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double centreX = p.x + static_cast<double>(p.width) * p.pivotX;
    const double centreY = p.y + static_cast<double>(p.height) * p.pivotY;
    double minX = holdingTheTurningPoint ? centreX : std::numeric_limits<double>::max();
    double maxX = holdingTheTurningPoint ? centreX : std::numeric_limits<double>::lowest();
    double minY = holdingTheTurningPoint ? centreY : std::numeric_limits<double>::max();
    double maxY = holdingTheTurningPoint ? centreY : std::numeric_limits<double>::lowest();
    for (const double cornerX : {x, x + width}) {
        for (const double cornerY : {y, y + height}) {
            const double dx = cornerX - centreX;
            const double dy = cornerY - centreY;
            // Forwards: counter-clockwise on screen.
            const double turnedX = centreX + dx * c + dy * s;
            const double turnedY = centreY - dx * s + dy * c;
            minX = std::min(minX, turnedX);
            maxX = std::max(maxX, turnedX);
            minY = std::min(minY, turnedY);
            maxY = std::max(maxY, turnedY);
        }
    }
    // The soft edge reaches half a picture pixel out, more than half a surface pixel where the
    // picture is stretched; a pixel more each side for the rounding of the stepping.
    const double stretch = std::max(static_cast<double>(p.width) / std::max(pictureWidth, 1),
                                    static_cast<double>(p.height) / std::max(pictureHeight, 1));
    const double margin = 1.0 + 0.5 * std::max(stretch, 1.0);
    return {static_cast<int>(std::floor(minX - margin)), static_cast<int>(std::floor(minY - margin)),
            static_cast<int>(std::ceil(maxX + margin)), static_cast<int>(std::ceil(maxY + margin))};
}

namespace {

/// Samples the picture at every pixel of `area` that it covers, tinted, and hands each sample to
/// the row's pixel: blended over it, or (kBlend false) stored as it is for a turned copy.
/// `rowOf(y)` points at the pixel of row y in the area's left column.
template <bool kBlend, typename RowOf>
void Sample(const PixelPlane& picture, const TurnedPlacement& placement, const ByteTint& tint, const PixelBox& area,
            RowOf rowOf) {
    const int alphaShift = 8 * tint.alphaByte;
    const std::uint32_t alphaFactor = Factor(tint.byte[tint.alphaByte]);
    if (alphaFactor == 0 || area.empty()) return;
    // The tint as one factor for all channels when only alpha is tinted, else one each.
    std::uint32_t factors[4];
    bool uniform = true;
    for (int k = 0; k < 4; ++k) {
        factors[k] = k == tint.alphaByte ? alphaFactor : Factor(tint.byte[k]) * alphaFactor >> 8;
        uniform = uniform && factors[k] == alphaFactor;
    }
    const int w = picture.width;
    const int h = picture.height;
    const Mapping m = MappingOf(placement, w, h);
    const auto stepU = static_cast<std::int64_t>(std::llround(m.u.stepX * kOne));
    const auto stepV = static_cast<std::int64_t>(std::llround(m.v.stepX * kOne));
    const auto Tinted = [&](std::uint32_t sample) {
        if (uniform) return alphaFactor == 256 ? sample : ScaledRounded(sample, alphaFactor);
        std::uint32_t tinted = 0;
        for (int k = 0; k < 4; ++k) tinted |= (((sample >> (8 * k)) & 0xFFu) * factors[k] + 128) >> 8 << (8 * k);
        return tinted;
    };
    const auto* source = reinterpret_cast<const unsigned char*>(picture.pixels);
    const auto tap = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y) * picture.pitch)[x];
    };

    for (int y = area.top; y < area.bottom; ++y) {
        const double rowU = m.u.base + y * m.u.stepY;
        const double rowV = m.v.base + y * m.v.stepY;
        double from = area.left;
        double to = area.right;
        Narrow(rowU, m.u.stepX, w, from, to);
        Narrow(rowV, m.v.stepX, h, from, to);
        if (!(from < to)) continue;
        if (picture.rowSpans && !NarrowToRowSpans(picture.rowSpans, h, rowU, rowV, m, from, to)) continue;
        const int left = static_cast<int>(from);
        const int right = static_cast<int>(to);
        // Whole-number steps from column 0, so a pixel's coordinates do not depend on where its
        // row's span starts: the same for any clip.
        const std::int64_t u0 = std::llround(rowU * kOne);
        const std::int64_t v0 = std::llround(rowV * kOne);
        std::uint32_t* out = rowOf(y) - area.left;
        const auto drawColumns = [&](int begin, int end) {
            std::int64_t u = u0 + stepU * begin;
            std::int64_t v = v0 + stepV * begin;
            for (int x = begin; x < end; ++x, u += stepU, v += stepV) {
                const auto iu = static_cast<int>(u >> kFraction);
                const auto iv = static_cast<int>(v >> kFraction);
                if (iu < -1 || iv < -1 || iu >= w || iv >= h) continue;
                const auto fu = static_cast<std::uint32_t>(u >> (kFraction - 8)) & 0xFFu;
                const auto fv = static_cast<std::uint32_t>(v >> (kFraction - 8)) & 0xFFu;
                std::uint32_t c00;
                std::uint32_t c01;
                std::uint32_t c10;
                std::uint32_t c11;
                if (iu >= 0 && iv >= 0 && iu + 1 < w && iv + 1 < h) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(iv) * picture.pitch) + iu;
                    const auto* below = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(row) + picture.pitch);
                    c00 = row[0];
                    c01 = row[1];
                    c10 = below[0];
                    c11 = below[1];
                } else {
                    c00 = tap(iu, iv);
                    c01 = tap(iu + 1, iv);
                    c10 = tap(iu, iv + 1);
                    c11 = tap(iu + 1, iv + 1);
                }
                // Clear corners of a round picture cost no arithmetic.
                if ((c00 | c01 | c10 | c11) == 0) continue;
                std::uint32_t sample;
                if (c00 == c01 && c00 == c10 && c00 == c11) {
                    // Inside a flat colour every weighting gives the colour itself: (c·(256 − w) +
                    // c·w + 128) / 256 rounds down to c.
                    sample = Tinted(c00);
                }
#if defined(__SSE2__)
                // Draws every frame; a copy, made once, keeps to the plain arithmetic, so that the two
                // can be held against each other.
                else if (kBlend && uniform) {
                    sample = SampledAtOnce(c00, c01, c10, c11, fu, fv, alphaFactor);
                }
#endif
                else {
                    sample = Tinted(Between(Between(c00, c01, fu), Between(c10, c11, fu), fv));
                }
                const std::uint32_t alpha = (sample >> alphaShift) & 0xFFu;
                if (alpha == 0) continue;
                if constexpr (kBlend) {
                    out[x] = alpha == 255 ? sample : Over(sample, alpha, out[x]);
                } else {
                    out[x] = sample;
                }
            }
        };
        int first = right;
        int last = right;
#if defined(__SSE2__)
        if (kBlend && uniform) {
            // Columns whose four taps all lie in the picture: u and v move straight along the row,
            // so they are one run, and only the few columns past its ends are tested one by one.
            const auto inside = [&](int x) {
                const auto iu = static_cast<int>((u0 + stepU * x) >> kFraction);
                const auto iv = static_cast<int>((v0 + stepV * x) >> kFraction);
                return iu >= 0 && iv >= 0 && iu + 1 < w && iv + 1 < h;
            };
            first = left;
            while (first < right && !inside(first)) ++first;
            while (last > first && !inside(last - 1)) --last;
        }
#endif
        drawColumns(left, first);
#if defined(__SSE2__)
        std::int64_t u = u0 + stepU * first;
        std::int64_t v = v0 + stepV * first;
        for (int x = first; x < last; ++x, u += stepU, v += stepV) {
            const auto iu = static_cast<int>(u >> kFraction);
            const auto iv = static_cast<int>(v >> kFraction);
            const auto fu = static_cast<std::uint32_t>(u >> (kFraction - 8)) & 0xFFu;
            const auto fv = static_cast<std::uint32_t>(v >> (kFraction - 8)) & 0xFFu;
            // Each pair of neighbours in one load, and the tests for clear and flat on all four at
            // once: the same sample as the plain steps below give.
            const auto* row = source + static_cast<std::ptrdiff_t>(iv) * picture.pitch + static_cast<std::ptrdiff_t>(iu) * 4;
            const __m128i taps = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row)),
                                                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + picture.pitch)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(taps, _mm_setzero_si128())) == 0xFFFF) continue;
            const auto c00 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(taps));
            const bool flat = _mm_movemask_epi8(_mm_cmpeq_epi32(taps, _mm_shuffle_epi32(taps, 0))) == 0xFFFF;
            const std::uint32_t sample = flat ? Tinted(c00) : SampledAtOnce(taps, fu, fv, alphaFactor);
            const std::uint32_t alpha = (sample >> alphaShift) & 0xFFu;
            if (alpha == 0) continue;
            out[x] = alpha == 255 ? sample : Over(sample, alpha, out[x]);
        }
#endif
        drawColumns(last, right);
    }
}

} // namespace

void BlitTurnedPicture(const PixelPlane& picture, const PixelPlane& target, const TurnedPlacement& placement,
                       const ByteTint& tint, const PixelBox& clip) {
    if (!picture.pixels || !target.pixels || picture.width <= 0 || picture.height <= 0) return;
    if (!(placement.width > 0.0f) || !(placement.height > 0.0f)) return;
    const PixelBox area = clip.Intersected(PixelBox{0, 0, target.width, target.height})
                              .Intersected(TurnedReach(placement, picture.width, picture.height));
    auto* pixels = reinterpret_cast<unsigned char*>(target.pixels);
    Sample<true>(picture, placement, tint, area, [&](int y) {
        return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * target.pitch) + area.left;
    });
}

TurnedCopy MakeTurnedCopy(const PixelPlane& picture, const TurnedPlacement& placement, const ByteTint& tint) {
    TurnedCopy copy;
    copy.alphaByte = tint.alphaByte;
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return copy;
    if (!(placement.width > 0.0f) || !(placement.height > 0.0f)) return copy;
    copy.box = TurnedReach(placement, picture.width, picture.height);
    const int width = copy.box.right - copy.box.left;
    copy.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(copy.box.bottom - copy.box.top), 0);
    Sample<false>(picture, placement, tint, copy.box, [&](int y) {
        return copy.pixels.data() + static_cast<std::ptrdiff_t>(y - copy.box.top) * width;
    });
    return copy;
}

void BlitTurnedCopy(const TurnedCopy& copy, const PixelPlane& target, const PixelBox& clip) {
    if (!target.pixels || copy.pixels.empty()) return;
    const PixelBox area = clip.Intersected(PixelBox{0, 0, target.width, target.height}).Intersected(copy.box);
    if (area.empty()) return;
    const int alphaShift = 8 * copy.alphaByte;
    const int width = copy.box.right - copy.box.left;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = copy.pixels.data() + static_cast<std::ptrdiff_t>(y - copy.box.top) * width - copy.box.left;
        auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t sample = from[x];
            if (sample == 0) continue;
            const std::uint32_t alpha = (sample >> alphaShift) & 0xFFu;
            out[x] = alpha == 255 ? sample : Over(sample, alpha, out[x]);
        }
    }
}

} // namespace platform
