#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The JSON text with every piece of a string that is not valid Unicode replaced by U+FFFD: a
/// lone surrogate escape (\ud800 without its partner, or a partner alone) and bytes that are not
/// UTF-8. A JSON reader refuses the whole document for one such string; after this only that
/// string is odd, and the caller can drop it. `mended` tells whether anything was replaced.
/// Text outside strings is left as it is, for the reader to judge.
std::string MendJsonStrings(std::string_view text, bool* mended);

/// U+FFFD in UTF-8, what MendJsonStrings puts in place of each bad piece.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

} // namespace platform
