#pragma once

namespace testsupport {

/// One frame of the game's fixed 60 Hz step, the time most tests advance by.
inline constexpr float kFrame = 1.0f / 60.0f;

} // namespace testsupport
