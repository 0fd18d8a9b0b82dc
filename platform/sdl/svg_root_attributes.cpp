/*
 * Scans a root tag character by character, trying for an attribute after each white-space
 * character. Reading returns the first match's value as written, without its quotes; removing
 * copies everything except the matches.
 */
#include "platform/sdl/svg_root_attributes.h"

#include <cstring>

namespace platform {

namespace {

// What the C locale counts as white space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

struct Found {
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0; ///< at the closing quote
};

/// The attribute `name` whose name starts at `at`, with its value; nothing when none does.
std::optional<Found> AttributeAt(const std::string& tag, std::size_t at, const char* name) {
    const std::size_t length = std::strlen(name);
    if (tag.compare(at, length, name) != 0) return std::nullopt;
    at += length;
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    // Requiring '=' here rejects longer names that merely begin with the one sought, such as
    // widths for width.
    if (at >= tag.size() || tag[at] != '=') return std::nullopt;
    ++at;
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so a double-quoted value may hold
    // single quotes.
    const std::size_t close = tag.find(tag[at], at + 1);
    if (close == std::string::npos) return std::nullopt;
    return Found{at + 1, close};
}

} // namespace

std::optional<std::string> SvgRootAttribute(const std::string& tag, const char* name) {
    for (std::size_t at = 0; at + 1 < tag.size(); ++at) {
        // The white space marks where a name begins: stroke-width is not taken for width.
        if (!IsSpace(tag[at])) continue;
        if (const auto found = AttributeAt(tag, at + 1, name)) {
            return tag.substr(found->valueStart, found->valueEnd - found->valueStart);
        }
    }
    return std::nullopt;
}

std::string WithoutSvgRootAttributes(const std::string& tag, std::initializer_list<const char*> names) {
    std::string kept;
    kept.reserve(tag.size());
    std::size_t at = 0;
    while (at < tag.size()) {
        std::optional<Found> found;
        if (IsSpace(tag[at])) {
            for (const char* name : names) {
                if ((found = AttributeAt(tag, at + 1, name))) break;
            }
        }
        if (found) {
            // Jumps past the closing quote without copying the white space in front of the name,
            // so ` width="10" id="a"` becomes ` id="a"`. Of several white-space characters before
            // a name, only the last goes with it.
            at = found->valueEnd + 1;
        } else {
            kept += tag[at++];
        }
    }
    return kept;
}

} // namespace platform
