#pragma once

#include "engine/core/component.h"

#include <array>

namespace engine {
class UIText;
}

/// The wardrobe's header, on the overlay's root: the back button and coin counter clear the notch
/// of a long screen, the best scores are listed, and the coin counter shows the wallet.
class ScrollMenuScript : public engine::Component {
public:
    /// Below this width-to-height ratio the header moves down, canvas units.
    static constexpr float kLongScreenAspect = 0.5f;
    static constexpr float kLongScreenDrop = 35.0f;

    engine::ObjectHandle backButton;
    engine::ObjectHandle coinCounter;
    engine::ComponentHandle<engine::UIText> coinText;
    /// Basic, pro and master bests, then the total of every score.
    std::array<engine::ComponentHandle<engine::UIText>, 4> scoreLabels;

    void Start() override;
};
