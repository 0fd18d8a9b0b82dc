#include "engine/core/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double periodSeconds)
    : period_(periodSeconds > 0.0 ? periodSeconds : 1.0 / 60.0), idlePeriod_(period_), calmPeriod_(period_) {}

void FramePacer::SetIdlePeriod(double idlePeriodSeconds) { idlePeriod_ = std::max(idlePeriodSeconds, period_); }

void FramePacer::SetCalmPeriod(double calmPeriodSeconds) { calmPeriod_ = std::max(calmPeriodSeconds, period_); }

double FramePacer::currentPeriod() const {
    double period = period_;
    if (calm_) period = std::max(period, calmPeriod_);
    if (unchangedFrames_ >= kUnchangedFramesBeforeIdle) period = std::max(period, idlePeriod_);
    return period;
}

double FramePacer::FrameEnded(double now, bool changed, bool calm) {
    const double before = currentPeriod();
    unchangedFrames_ = changed ? 0 : std::min(unchangedFrames_ + 1, kUnchangedFramesBeforeIdle);
    calm_ = calm;
    const double period = currentPeriod();
    if (!started_) {
        // The first frame loads the first screen and ends far past any period: the next one, the
        // first the screen shows, starts at once, and the pace counts from it.
        started_ = true;
        deadline_ = now;
        return 0.0;
    }
    if (period != before) {
        // The rate just changed: count from here.
        deadline_ = now + period;
        return period;
    }
    deadline_ += period;
    if (deadline_ <= now) {
        // Late: start the next frame at once, and when more than a whole frame behind (a stall, a
        // slow frame) count again from now rather than rushing frames to catch up.
        if (now - deadline_ > period) deadline_ = now;
        return 0.0;
    }
    return deadline_ - now;
}

} // namespace engine
