#pragma once

#include "engine/math/vector2.h"
#include "platform/sdl/finger_id_pool.h"

#include <map>

union SDL_Event;

namespace engine {
class Input;
}

namespace platform {

/// Turns SDL's mouse, finger and key events into the runtime's touches, back key and tilt.
/// Positions leave here in drawable pixels with the origin at the bottom-left.
class SdlInputMapper {
public:
    /// Mouse events come in window points, which differ from pixels on high-density screens.
    void SetSurfaceSize(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight);
    void Handle(const SDL_Event& event, engine::Input& input);
    /// Lets a field that wants text switch SDL's text events (and a phone's keyboard) on and off.
    void AttachTextInput(engine::Input& input);
    /// Ends every touch and lets go of held keys: after the window loses focus their ups never come.
    void CancelAll(engine::Input& input);
    /// Call after each batch of events (see FingerIdPool::Recycle).
    void EndBatch() { fingers_.Recycle(); }

private:
    engine::Vector2 FromPoints(float x, float y) const;
    engine::Vector2 FromNormalised(float x, float y) const;
    void HandleKey(int scancode, bool down, bool repeat, engine::Input& input);
    void UpdateTilt(engine::Input& input);

    engine::Input* textAttached_ = nullptr;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    float pointToPixelX_ = 1.0f;
    float pointToPixelY_ = 1.0f;

    bool mouseDown_ = false;
    engine::Vector2 mousePosition_;
    FingerIdPool fingers_;
    std::map<int, engine::Vector2> fingerPositions_;

    bool left_ = false;
    bool right_ = false;
    bool up_ = false;
    bool down_ = false;
};

} // namespace platform
