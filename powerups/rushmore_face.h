#pragma once

#include "engine/core/component.h"

/// Fits the monument's picture to the screen: the full width of the view and its full height (90 %
/// on long screens), standing on the view's bottom edge. The faces are its children and follow.
class RushmoreFace : public engine::Component {
public:
    static constexpr float kLongScreenHeightShare = 0.9f;

    void Start() override;
};
