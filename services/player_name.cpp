/*
 * Cuts outside text down to a short valid name. CharacterLength checks one UTF-8 character and is
 * the gate through which Append passes typed text; Cleaned is Append onto an empty name, followed
 * by trimming. CharacterCount and WithoutLast look only at continuation bytes, so they rely on a
 * name that is already valid UTF-8, as what Append adds is.
 */
#include "services/player_name.h"

namespace {

/// Length in bytes of the valid UTF-8 character at `at`, or 0 when the bytes there are not one.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by length: C0 AF decodes to 0x2F, below the 0x80 that two bytes must
    // reach, so it is refused.
    if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    // C1 controls (U+0080 to U+009F) are as invisible as C0 ones.
    if (code >= 0x80 && code <= 0x9F) return 0;
    return length;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

} // namespace

std::string PlayerName::Append(const std::string& name, const std::string& typed) {
    std::string result = name;
    std::size_t count = CharacterCount(result);
    for (std::size_t at = 0; at < typed.size() && count < kMostCharacters;) {
        const std::size_t length = CharacterLength(typed, at);
        if (length == 0) {
            // Moves on by one byte only, so that a valid character right after a broken one is
            // still found.
            ++at;
            continue;
        }
        if (!(length == 1 && IsControl(static_cast<unsigned char>(typed[at])))) {
            result.append(typed, at, length);
            ++count;
        }
        at += length;
    }
    return result;
}

std::string PlayerName::Cleaned(const std::string& raw) {
    // The limit applies before the trimming: three spaces and 16 letters leave 13 letters.
    std::string name = Append({}, raw);
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = name.find_last_not_of(' ');
    return name.substr(first, last - first + 1);
}

std::string PlayerName::WithoutLast(const std::string& name) {
    if (name.empty()) return name;
    // Steps back over continuation bytes to the lead byte: for "a" followed by C3 A9, end goes
    // from 2 to 1 and "a" is left.
    std::size_t end = name.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

std::size_t PlayerName::CharacterCount(const std::string& name) {
    std::size_t count = 0;
    for (unsigned char c : name) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}
