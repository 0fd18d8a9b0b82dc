#pragma once

#include "engine/core/component.h"

#include <string>

/// Sends a cloud across the sky every 8 seconds, from just right of the view.
class CloudEmitter : public engine::Component {
public:
    /// Template names of the two cloud kinds, picked with equal chance.
    std::string cloud1;
    std::string cloud2;

    static constexpr float kSpawnX = 5.0f;
    static constexpr float kMinY = 3.5f;
    static constexpr float kMaxY = 6.0f;
    static constexpr float kSecondsBetweenClouds = 8.0f;

    void Start() override;

private:
    engine::Routine EmitForever();
};
