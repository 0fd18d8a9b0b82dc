#pragma once

#include "engine/math/vector2.h"
#include "services/long_screen_resizer.h"

class BinRowController;

/// Turns the ring of bins with a horizontal swipe along the bottom of the screen. Sideways swipes
/// that start this low are left alone by the garbage, so a swipe here moves only the bins.
class TrashCanSwiper : public LongScreenResizer {
public:
    /// Pixels of horizontal travel a swipe needs, more than this.
    float minSwipeDistX = 35.0f;
    /// Height of the swipe strip in pixels: this share of the screen height.
    float screenOffset = 0.0f;
    bool mouseDown = false;
    engine::Vector2 startPos;
    /// The main screen's controller, found on "Background" when the detector starts.
    BinRowController* mainScreen = nullptr;

    static constexpr float kStripShare = 0.151f;

    void Awake() override;
    void Start() override;
    void Update() override;
};
