#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

class RushmoreFaces;

/// The recycle chain's opening: a green flash with the recycling sign over the field and its
/// sound. When it has played, the main screen shows the chain's sky and the monument turns grey
/// for as long as the chain runs.
class RecycleChain : public engine::Component {
public:
    /// The opening animation's closing event.
    static constexpr const char* kAnimationEndEvent = "AnimationEnd";
    static constexpr engine::Color kFacesGrey{169.0f / 255.0f, 169.0f / 255.0f, 169.0f / 255.0f, 1.0f};

    /// The flash over the field, a child of the effect, stretched to the screen's shape.
    engine::ObjectHandle overlay;
    /// The round sign with its arcs and leaves over the flash, a child of the effect, drawn at one
    /// scale both ways so that it stays round on every screen.
    engine::ObjectHandle sign;
    std::shared_ptr<const engine::AudioClip> initSFX;
    /// The main screen's controller object (tagged "MainScreen") and the monument (tagged "Rushmore").
    engine::ObjectHandle mainScreen;
    engine::ComponentHandle<RushmoreFaces> rushmore;

    void Awake() override;
    void Start() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void AnimationEnd();
};
