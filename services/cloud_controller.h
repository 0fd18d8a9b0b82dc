#pragma once

#include "engine/core/component.h"

/// Drifts a cloud to the left and removes it once it has left the view, so that an emitter running
/// for a whole session does not pile up clouds nobody sees.
class CloudController : public engine::Component {
public:
    /// World units per second.
    float speed = 0.5f;

    void Update() override;
};
