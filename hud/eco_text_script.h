#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

/// The congratulation splash that pops up over the play field when a combo lands: a random cheer
/// in a random colour on a random bubble, tilted and nudged a little so that two in a row never
/// look the same.
class EcoTextScript : public engine::Component {
public:
    static constexpr int kTextCount = 7;
    /// The show animation: it ends with the HideComboText event.
    static constexpr const char* kShowState = "EcoTextShow";
    static constexpr const char* kHideEvent = "HideComboText";

    /// "congrat_1_text" to "congrat_7_text", in the player's language.
    std::vector<std::string> textArray;
    std::vector<engine::Color> textColor{{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.7f, 0.0f, 1.0f}};
    /// Resource paths of the bubble pictures.
    std::vector<std::string> splashBubble;
    /// Where the splash sits in the HUD before it is nudged; taken when it is made.
    engine::Vector2 worldPosition;
    std::shared_ptr<const engine::AudioClip> showSFX;
    bool isMuted = false;

    void Awake() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void ShowComboText();
    void HideComboText();

    /// The text the splash shows now.
    const std::string& shownText() const;

    /// The nudge for two whole numbers drawn in [-100, 99] and [-69, 0]: multiples of 15, so
    /// splashes land on a coarse grid instead of jittering by single units.
    static engine::Vector2 OffsetFor(int a, int b);
};
