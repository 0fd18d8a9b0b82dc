#include "engine/tween/catmull_rom_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points) : points_(std::move(points)) {
    if (points_.empty()) points_.push_back({});
    const std::size_t samples = segmentCount() * kStepsPerSegment;
    table_.assign(samples + 1, 0.0f);
    Vector3 previous = points_.front();
    for (std::size_t i = 1; i <= samples; ++i) {
        const Vector3 here = Evaluate(static_cast<float>(i) / kStepsPerSegment);
        table_[i] = table_[i - 1] + Vector3::Distance(previous, here);
        previous = here;
    }
}

float CatmullRomPath::DistanceToPoint(std::size_t index) const {
    const std::size_t sample = std::min(index, segmentCount()) * kStepsPerSegment;
    return table_[sample];
}

Vector3 CatmullRomPath::Evaluate(float t) const {
    const std::size_t segments = segmentCount();
    if (segments == 0) return points_.front();
    t = std::clamp(t, 0.0f, static_cast<float>(segments));
    const std::size_t segment = std::min(static_cast<std::size_t>(t), segments - 1);
    const float u = t - static_cast<float>(segment);
    const Vector3& p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    const Vector3& p3 = points_[std::min(segment + 2, points_.size() - 1)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 CatmullRomPath::PointAtDistance(float distance) const {
    if (table_.size() < 2 || distance <= 0.0f) return points_.front();
    if (distance >= length()) return points_.back();
    const auto at = std::lower_bound(table_.begin(), table_.end(), distance);
    const std::size_t hi = static_cast<std::size_t>(at - table_.begin());
    const std::size_t lo = hi - 1;
    // Within one step the curve's parameter does not run at an even pace (it may change by half
    // from one end of the step to the other), so a parameter taken in proportion to the distance
    // makes the mover jitter. Instead find the point on the curve at the wanted chord distance from
    // the step's start; the chords are what the table measures, so equal times give equal moves.
    const float wanted = distance - table_[lo];
    const Vector3 start = Evaluate(static_cast<float>(lo) / kStepsPerSegment);
    float below = static_cast<float>(lo) / kStepsPerSegment;
    float above = static_cast<float>(hi) / kStepsPerSegment;
    for (int i = 0; i < kRefinements; ++i) {
        const float middle = 0.5f * (below + above);
        if (Vector3::Distance(start, Evaluate(middle)) < wanted) {
            below = middle;
        } else {
            above = middle;
        }
    }
    return Evaluate(0.5f * (below + above));
}

} // namespace engine
