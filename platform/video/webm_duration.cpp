/*
 * Finds a video's length by walking the nested elements at the start of its bytes, each an id, a
 * size and data. WebmDurationMs checks the header element, steps into the segment, skips children
 * until the info element and takes the tick length and tick count there. ReadElement moves the
 * offset past the id and size only, so the caller chooses between entering an element and jumping
 * to its end.
 */
#include "platform/video/webm_duration.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t kEbmlHeader = 0x1A45DFA3;
constexpr std::uint64_t kSegment = 0x18538067;
constexpr std::uint64_t kInfo = 0x1549A966;
constexpr std::uint64_t kTimecodeScale = 0x2AD7B1;
constexpr std::uint64_t kDuration = 0x4489;
constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};

/// Reads one variable-length number; the element ids keep their length marker, sizes drop it.
bool ReadVint(std::string_view bytes, std::size_t& at, bool keepMarker, std::uint64_t& value) {
    if (at >= bytes.size()) return false;
    const auto first = static_cast<std::uint8_t>(bytes[at]);
    if (first == 0) return false;
    // The zero bits in front of the first set bit give the length. 0x42 has one, so 0x42 0x86 is a
    // two-byte number: 0x4286 with its marker, 0x286 without. A first byte of 0 would need more
    // than eight bytes and is refused above.
    const int length = std::countl_zero(first) + 1;
    if (at + static_cast<std::size_t>(length) > bytes.size()) return false;
    std::uint64_t v = keepMarker ? first : (first & (0xFFu >> length));
    // A size with all its value bits set, such as the single byte 0xFF, stands for an unknown
    // length.
    bool allOnes = v == (keepMarker ? first : (0xFFu >> length));
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
        allOnes = allOnes && b == 0xFF;
        v = (v << 8) | b;
    }
    at += static_cast<std::size_t>(length);
    value = (!keepMarker && allOnes) ? kUnknownSize : v;
    return true;
}

// Both offsets count from the start of the whole input, not from the parent element.
struct Element {
    std::uint64_t id = 0;
    std::size_t begin = 0; ///< first byte of the data
    std::size_t end = 0;   ///< one past the last, cut to the bytes there are
};

bool ReadElement(std::string_view bytes, std::size_t& at, Element& element) {
    std::uint64_t size = 0;
    if (!ReadVint(bytes, at, true, element.id) || !ReadVint(bytes, at, false, size)) return false;
    element.begin = at;
    // Compares the size with the bytes left instead of adding it to the offset first, since a huge
    // size could overflow the sum.
    element.end = (size == kUnknownSize || size > bytes.size() - at) ? bytes.size() : at + static_cast<std::size_t>(size);
    return true;
}

std::uint64_t UnsignedOf(std::string_view bytes, const Element& e) {
    std::uint64_t v = 0;
    for (std::size_t i = e.begin; i < e.end && i < e.begin + 8; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes[i]);
    return v;
}

// UnsignedOf joins the bytes most significant first, so the copied bits are right whatever the
// machine's byte order. Sizes other than 4 and 8 give nothing.
std::optional<double> FloatOf(std::string_view bytes, const Element& e) {
    const std::size_t size = e.end - e.begin;
    if (size == 4) {
        const std::uint32_t bits = static_cast<std::uint32_t>(UnsignedOf(bytes, e));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    if (size == 8) {
        const std::uint64_t bits = UnsignedOf(bytes, e);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> WebmDurationMs(std::string_view bytes) {
    std::size_t at = 0;
    Element header;
    if (!ReadElement(bytes, at, header) || header.id != kEbmlHeader) return std::nullopt;
    at = header.end;
    Element segment;
    if (!ReadElement(bytes, at, segment) || segment.id != kSegment) return std::nullopt;
    at = segment.begin;
    while (at < segment.end) {
        Element child;
        if (!ReadElement(bytes, at, child)) return std::nullopt;
        if (child.id != kInfo) {
            at = child.end;
            continue;
        }
        std::uint64_t scale = 1000000; // nanoseconds per tick unless the file says otherwise
        std::optional<double> ticks;
        std::size_t inner = child.begin;
        while (inner < child.end) {
            Element field;
            if (!ReadElement(bytes, inner, field)) break;
            if (field.id == kTimecodeScale) scale = UnsignedOf(bytes, field);
            if (field.id == kDuration) ticks = FloatOf(bytes, field);
            inner = field.end;
        }
        // Negating the comparison refuses NaN along with zero and negative lengths.
        if (!ticks || !(*ticks > 0.0) || scale == 0) return std::nullopt;
        // Ticks times nanoseconds per tick, then to milliseconds: 5000 ticks of 1000000 ns make
        // 5000 ms.
        return *ticks * static_cast<double>(scale) / 1.0e6;
    }
    return std::nullopt;
}

} // namespace platform
