/*
 * Walks the text once with a single flag for being inside a string, copying good pieces and
 * swapping bad ones. The helpers only judge what starts at a position; the loop then moves past
 * exactly what it copied or replaced.
 */
#include "platform/storage/mend_json_strings.h"

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The code unit of the \uXXXX escape at `at`, or -1 when there is none.
long EscapedUnit(std::string_view text, std::size_t at) {
    // The length test also covers a start beyond the end, which happens when the caller looks for
    // a partner after the last escape.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    long unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Length of the well-formed UTF-8 sequence starting at `at` (a byte of 0x80 or more), or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // Some leads narrow this range: E0 and F0 to shut out overlong forms, F4 to stop at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC) length = 3;
    else if (lead == 0xED) length = 3, high = 0x9F;  // ED A0..BF would encode a surrogate
    else if (lead >= 0xEE && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else return 0;
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = at + 2; i < at + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

} // namespace

std::string MendJsonStrings(std::string_view text, bool* mended) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool changed = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (!inString) {
            inString = c == '"';
            out += c;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = false;
            out += c;
            ++i;
        } else if (c == '\\') {
            const long unit = EscapedUnit(text, i);
            if (unit < 0) {
                // Any other escape: passed on whole, so that an escaped quote does not end the string.
                out.append(text.substr(i, 2));
                // After a lone backslash at the very end this steps past the text, which the loop
                // condition and the clipping substr both allow.
                i += 2;
            } else if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(text, i + 6))) {
                out.append(text.substr(i, 12));
                i += 12;
            } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                out += "\\ufffd";
                changed = true;
                i += 6;
            } else {
                out.append(text.substr(i, 6));
                i += 6;
            }
        } else if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(text, i)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += kReplacementCharacter;
            changed = true;
            // Only one byte is skipped, so a cut sequence cannot swallow what follows: E2 82
            // before a closing quote gives two replacements and the quote still ends the string.
            ++i;
        }
    }
    if (mended) *mended = changed;
    return out;
}

} // namespace platform
