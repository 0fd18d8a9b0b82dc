#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

#include <string>
#include <vector>

class GarbageItem;

/// The shower of loose pieces over the game-over screen: the worse the game, the more garbage
/// comes down, 1 + max(0, 100 - score / 5) pieces, one every 0.1 s. The pieces are solid and pile
/// up on a ground of their own; the play field's triggers are switched off meanwhile and come back
/// when the rain is removed.
class GarbageRain : public engine::Component {
public:
    using GarbageList = std::vector<engine::ComponentHandle<GarbageItem>>;

    static constexpr engine::Vector3 kGroundPosition{0.0f, -5.5f, 0.0f};
    static constexpr float kRainHeight = 6.0f;
    /// Pieces start anywhere between -2.5 and 2.5.
    static constexpr float kRainHalfWidth = 2.5f;
    /// Every this many points of the game that ended, one piece less.
    static constexpr int kPointsPerPieceSpared = 5;

    /// Pieces still to come after the first one.
    int totalGarbage = 100;
    /// Seconds between two pieces.
    float timeBetweenGarbage = 0.1f;
    /// Seconds to the next piece.
    float timeInSecs = 0.0f;
    /// The rain's pieces, first made first.
    GarbageList garbageRainHolder;
    /// Switched off while it rains: the tutorial's trigger line and the floor trigger.
    engine::ObjectHandle boxCollider;
    engine::ObjectHandle floorCollider;
    /// Template of the solid ground the pieces land on.
    std::string groundCollider;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Takes every piece of the rain away at once and gives the play field its triggers back.
    void RemoveGarbageRain();

private:
    void MakePiece();
    void SwitchFieldColliders(bool on);

    engine::ObjectHandle ground_;
    bool fieldCollidersOff_ = false;
};
