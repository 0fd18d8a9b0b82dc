#pragma once

namespace engine {

/// The runtime's clocks. Game code reads its steps from here and never from a wall clock.
struct GameTime {
    /// 1 in play, 0 while frozen, 0.5 in slow motion.
    float timeScale = 1.0f;
    /// Scaled seconds of this frame (unscaledDeltaTime x timeScale).
    float deltaTime = 0.0f;
    /// Real seconds of this frame, capped at maximumDeltaTime so that a stall does not teleport things.
    float unscaledDeltaTime = 0.0f;
    /// The physics step in game seconds.
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 0.1f;
    /// Game seconds since start (stands still at time scale 0).
    double time = 0.0;
    /// Real seconds since start.
    double unscaledTime = 0.0;
    long frameCount = 0;

    void Advance(float realSeconds) {
        unscaledDeltaTime = realSeconds < maximumDeltaTime ? (realSeconds > 0.0f ? realSeconds : 0.0f)
                                                           : maximumDeltaTime;
        deltaTime = unscaledDeltaTime * (timeScale > 0.0f ? timeScale : 0.0f);
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        ++frameCount;
    }
};

} // namespace engine
