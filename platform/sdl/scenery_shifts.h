#pragma once

#include "platform/sdl/dirty_rectangles.h"
#include "platform/sdl/vertical_shift_changes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// Large pictures that only moved up or down by whole pixels since the last frame, on a canvas
/// that keeps its pixels: such a picture is matched with its last draw, and only the rows where
/// its runs of equal rows end are drawn again, instead of all of it. The sky sinks a pixel every
/// other frame of a game, and its gradient repeats each row for dozens of rows.
class SceneryShifts {
public:
    /// Where one entry of a frame is drawn, for an upright picture at whole pixels whose rows were
    /// measured.
    struct Placement {
        std::uint64_t key = 0; ///< the draw without its height on the surface: picture, raster, left, size, tint
        int top = 0;
        float left = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        const RowRuns* runs = nullptr; ///< valid for this frame only
    };

    /// A new frame of `entries` entries, none noted yet.
    void Begin(std::size_t entries);
    void Note(std::size_t entry, const Placement& placement);
    struct Moves {
        std::size_t moved = 0; ///< entries matched with their last draw for all their move
        std::vector<ChangeWithin> within; ///< where the moves show
    };
    /// For the entries noted that stand where an entry of the last frame stood but for their
    /// height: their fingerprint in `matching` (this frame's entries, as DirtyRectangles is to
    /// match them) becomes that entry's, and the parts where the move shows are returned.
    Moves Find(const std::vector<DrawnEntry>& last, std::vector<DrawnEntry>& matching, const PixelBox& surface) const;
    /// This frame is the last one from now on.
    void End();

private:
    std::vector<Placement> last_;
    std::vector<Placement> now_;
};

} // namespace platform
