#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The length in milliseconds that a WebM (Matroska) file states in its header, read without a
/// decoder so that a headless run knows when a video ends; nothing when the bytes hold none.
std::optional<double> WebmDurationMs(std::string_view bytes);

} // namespace platform
