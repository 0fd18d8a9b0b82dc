#pragma once

#include "engine/core/component.h"

#include <string>

class GarbageItem;

/// The green blast that takes one piece away when the recycle chain, a shield or the multiplier
/// clears the field. It stays where it was made while its piece, hidden, falls on; when the blast
/// has played it removes the piece (if still there) and itself. Without a piece it is a picture
/// stretched over the whole screen that plays and goes.
class RecycleExplosion : public engine::Component {
public:
    /// The blast animation's closing event.
    static constexpr const char* kFinishedEvent = "animatinoFinished";

    engine::ComponentHandle<GarbageItem> garbageToRemove;
    /// Stretch the picture over the screen when the blast starts.
    bool coverScreen = false;

    void Start() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void SetGarbageToRemove(GarbageItem& garbage);
    void animatinoFinished();
    /// Scales the picture so that it covers the main camera's view exactly.
    void setBackgroundSize();
};
