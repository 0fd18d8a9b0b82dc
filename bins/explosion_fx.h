#pragma once

#include "engine/core/component.h"

#include <string>

class TrashCan;

/// The burst a bin shows when a combo lands; when it has played, the bin's flame takes over.
class ExplosionFX : public engine::Component {
public:
    static constexpr const char* kFinishedEvent = "explosionAnimationFinished";

    engine::ComponentHandle<TrashCan> trashCan;

    void OnAnimationEvent(const std::string& eventName) override;
    void explosionAnimationFinished();
};
