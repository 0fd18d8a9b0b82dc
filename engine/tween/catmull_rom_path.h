#pragma once

#include "engine/math/vector3.h"

#include <cstddef>
#include <vector>

namespace engine {

/// A smooth curve through every given point (uniform Catmull-Rom; the end points stand in for the
/// missing outer control points), measured so that it can be walked at constant speed.
class CatmullRomPath {
public:
    /// Samples per segment in the arc-length table: enough for paths of a few screen-sized bends.
    static constexpr int kStepsPerSegment = 10;
    /// Halvings of a step when looking for a distance: a hundred-thousandth of a step is plenty.
    static constexpr int kRefinements = 16;

    CatmullRomPath() = default;
    /// An empty list gives a path that stays at the origin.
    explicit CatmullRomPath(std::vector<Vector3> points);

    const std::vector<Vector3>& points() const { return points_; }
    std::size_t segmentCount() const { return points_.size() > 1 ? points_.size() - 1 : 0; }
    /// Length along the table's chords.
    float length() const { return table_.empty() ? 0.0f : table_.back(); }
    /// Distance along the path at which it passes the given point.
    float DistanceToPoint(std::size_t index) const;

    /// The point `distance` along the path (clamped to its ends).
    Vector3 PointAtDistance(float distance) const;
    /// The curve at parameter `t`: segment floor(t) from point floor(t) to the next, 0 .. segmentCount.
    Vector3 Evaluate(float t) const;

private:
    std::vector<Vector3> points_;
    std::vector<float> table_; // distance from the start at parameter i / kStepsPerSegment
};

} // namespace engine
