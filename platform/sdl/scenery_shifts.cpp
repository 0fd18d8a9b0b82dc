#include "platform/sdl/scenery_shifts.h"

namespace platform {

void SceneryShifts::Begin(std::size_t entries) { now_.assign(entries, Placement{}); }

void SceneryShifts::Note(std::size_t entry, const Placement& placement) {
    if (entry < now_.size()) now_[entry] = placement;
}

SceneryShifts::Moves SceneryShifts::Find(const std::vector<DrawnEntry>& last, std::vector<DrawnEntry>& matching,
                                         const PixelBox& surface) const {
    Moves moves;
    for (std::size_t i = 0; i < now_.size() && i < matching.size(); ++i) {
        const Placement& now = now_[i];
        if (now.key == 0 || !now.runs) continue;
        // The one draw of the last frame with the same key; two would leave it unclear which moved.
        std::size_t found = last_.size();
        for (std::size_t j = 0; j < last_.size() && j < last.size(); ++j) {
            if (last_[j].key != now.key) continue;
            if (found != last_.size()) {
                found = last_.size();
                break;
            }
            found = j;
        }
        if (found == last_.size() || last_[found].top == now.top) continue;
        // The fingerprint taken over must name that draw alone, or the matching could pair another.
        std::size_t same = 0;
        for (const DrawnEntry& entry : last) same += entry.fingerprint == last[found].fingerprint;
        if (same != 1) continue;
        matching[i].fingerprint = last[found].fingerprint;
        ++moves.moved;
        const PixelBox reach = matching[i].box.United(last[found].box).Intersected(surface);
        for (const PixelBox& box :
             VerticalShiftChanges(*now.runs, now.left, now.width, now.height, last_[found].top, now.top, reach)) {
            moves.within.push_back({i, box});
        }
    }
    return moves;
}

void SceneryShifts::End() {
    last_.swap(now_);
    // The rows' pointers belong to the frame they were noted in.
    for (Placement& placement : last_) placement.runs = nullptr;
}

} // namespace platform
