/*
 * Keeps the source of the current screen size and derives the play field's column positions from
 * it. AttachScreen() sets the columns when it is called, while ScaleFactor() and scaleRatio() ask
 * the source again each time.
 */
#include "core/const_vars.h"

std::string ConstVars::NumberedKey(const char* prefix, int number) { return std::string(prefix) + std::to_string(number); }

namespace {
std::function<ConstVars::ScreenPixels()>& ScreenSource() {
    static std::function<ConstVars::ScreenPixels()> source;
    return source;
}
} // namespace

void ConstVars::AttachScreen(std::function<ScreenPixels()> source) {
    ScreenSource() = std::move(source);
    // Single precision on purpose: 3.5 x 0.85 is 2.9750001 here, and the bins compare against it.
    const float scale = ScaleFactor() < kNarrowScreenAspect ? kNarrowScreenScale : 1.0f;
    klvl2Position1 = -2.0f * scale;
    klvl2Position2 = 2.0f * scale;
    klvl2Position3 = -3.5f * scale;
    klvl2Position4 = 3.5f * scale;
}

float ConstVars::ScaleFactor() {
    const auto& source = ScreenSource();
    const ScreenPixels screen = source ? source() : ScreenPixels{};
    // A screen without height counts as 1, which is above the narrow limit, and avoids a division
    // by zero.
    if (screen.height <= 0) return 1.0f;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

float ConstVars::scaleRatio() { return ScaleFactor() < kNarrowScreenAspect ? kNarrowScreenScale : 1.0f; }
