#pragma once

namespace engine {

/// Spaces a window's frames at the display's rate. Where presenting waits for vsync the frame has
/// already taken its period and nothing is left to wait; where it does not (vsync off or ignored,
/// SDL's software renderer), the loop sleeps to the frame's deadline instead of drawing flat out.
/// Only the pace of the loop changes: each frame still steps by the real time it took.
class FramePacer {
public:
    /// periodSeconds: the display's frame, 1/60 s unless the display says otherwise.
    explicit FramePacer(double periodSeconds);

    /// The loop slows to idlePeriodSeconds while the frames it draws stop changing, and is back at
    /// the display's rate with the first frame that changes.
    void SetIdlePeriod(double idlePeriodSeconds);
    /// The period of calm frames: the screen still moves, but nothing on it follows a finger or
    /// needs the display's full rate (see Runtime::AllowCalmFrame).
    void SetCalmPeriod(double calmPeriodSeconds);
    /// A frame just ended at `now` (seconds on a steady clock); `changed` says whether what it drew
    /// differs from the frame before, `calm` whether the screen let it be a calm one. Returns the
    /// seconds to wait before the next frame starts: none after the first.
    double FrameEnded(double now, bool changed, bool calm = false);

    double period() const { return period_; }
    /// The period in force for the next frame.
    double currentPeriod() const;

    /// Frames that show nothing new before the loop slows down (half a second at 60 Hz).
    static constexpr int kUnchangedFramesBeforeIdle = 30;

private:
    double period_;
    double idlePeriod_;
    double calmPeriod_;
    double deadline_ = 0.0;
    bool started_ = false;
    bool calm_ = false;
    int unchangedFrames_ = 0;
};

} // namespace engine
