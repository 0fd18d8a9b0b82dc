#pragma once

#include "engine/core/component.h"

#include <string>

class DinoController;

/// Covers the main screen for the first 3 seconds of a run; when it ends the menu music starts and,
/// on the very first run, the introduction video plays. Reopening the main screen later in the same
/// run skips it.
class CustomSplash : public engine::Component {
public:
    /// Non-zero once the introduction video has been dismissed the first time.
    static constexpr const char* kFirstTimeKey = "firstTime";
    /// The session's way to start past the splash (replays, bots, tests that begin at the menu).
    static inline bool endAtOnce = false;

    float timeInSecs = 3.0f;
    bool isVideoInstantiated = false;
    engine::ComponentHandle<DinoController> dino;
    engine::ObjectHandle mainMenu;
    /// Template of the introduction video screen.
    std::string tutoVideo;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void startTutoVideo();

private:
    void EndSplash();
    bool ended_ = false;
};
