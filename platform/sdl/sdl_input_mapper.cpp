/*
 * Translates SDL events into touches, text edits, back and capture requests and a tilt, all handed
 * to the engine::Input passed in. Handle sorts the events: pointer positions go through FromPoints
 * or FromNormalised, which rely on the sizes last given to SetSurfaceSize, and keys go on to
 * HandleKey. Mouse and fingers share one space of touch ids, in which the mouse is 0. The last
 * position of each touch is remembered so that CancelAll, which has no event to read, can end it
 * where it was.
 */
#include "platform/sdl/sdl_input_mapper.h"

#include "engine/input/input.h"

#include <SDL.h>

namespace platform {

namespace {
// How far the arrow keys tip the imaginary phone, in g.
constexpr float kKeyTilt = 0.5f;
} // namespace

void SdlInputMapper::SetSurfaceSize(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight) {
    // Sizes of zero or less become 1, the value held before the first call, so positions stay
    // finite while a window has no area.
    pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
    pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
    // A window 1000 points wide with 2000 pixels gives 2. Each axis has its own ratio, and an
    // unknown point size counts points as pixels.
    pointToPixelX_ = pointWidth > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth) : 1.0f;
    pointToPixelY_ = pointHeight > 0 ? static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight) : 1.0f;
}

engine::Vector2 SdlInputMapper::FromPoints(float x, float y) const {
    // SDL counts y downwards from the top: with 2000 pixels over 1000 points, y = 100 becomes 2000
    // - 200 = 1800.
    return {x * pointToPixelX_, static_cast<float>(pixelHeight_) - y * pointToPixelY_};
}

engine::Vector2 SdlInputMapper::FromNormalised(float x, float y) const {
    // Finger positions run from 0 to 1 across the window, so the point size plays no part: y =
    // 0.25 on 2000 pixels becomes 1500.
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

void SdlInputMapper::Handle(const SDL_Event& event, engine::Input& input) {
    using Kind = engine::Input::RawKind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports a touch as a mouse event under this id. The finger cases handle that
        // touch already, and taking both would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        // A finger already down as 0 keeps it: a press shared by two pointers would merge them.
        if (fingers_.IsActive(0)) break;
        mouseDown_ = true;
        fingers_.HoldZeroForMouse(true);
        mousePosition_ = FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.QueueTouch(Kind::Down, 0, mousePosition_);
        break;
    case SDL_MOUSEMOTION:
        // A mouse that merely hovers is no finger.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        mousePosition_ = FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        input.QueueTouch(Kind::Move, 0, mousePosition_);
        break;
    case SDL_MOUSEBUTTONUP:
        // Without mouseDown_ the press was refused or CancelAll has ended it, so an up here would
        // have no matching down.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        fingers_.HoldZeroForMouse(false);
        mousePosition_ = FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.QueueTouch(Kind::Up, 0, mousePosition_);
        break;
    case SDL_FINGERDOWN: {
        // The reverse of the mouse cases' check: touches that SDL makes out of mouse events are
        // skipped.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int id = fingers_.Acquire(event.tfinger.touchId, event.tfinger.fingerId);
        const engine::Vector2 position = FromNormalised(event.tfinger.x, event.tfinger.y);
        fingerPositions_[id] = position;
        input.QueueTouch(Kind::Down, id, position);
        break;
    }
    case SDL_FINGERMOTION: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const auto id = fingers_.Find(event.tfinger.touchId, event.tfinger.fingerId);
        // Tests whether an id was found, not its value: id 0 passes.
        if (!id) break;
        const engine::Vector2 position = FromNormalised(event.tfinger.x, event.tfinger.y);
        fingerPositions_[*id] = position;
        input.QueueTouch(Kind::Move, *id, position);
        break;
    }
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const auto id = fingers_.Release(event.tfinger.touchId, event.tfinger.fingerId);
        if (!id) break;
        fingerPositions_.erase(*id);
        input.QueueTouch(Kind::Up, *id, FromNormalised(event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_TEXTINPUT:
        input.text().QueueText(event.text.text);
        break;
    case SDL_KEYDOWN:
        // Repeats are not filtered, so holding backspace keeps deleting.
        if (input.text().active() && event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) input.text().QueueBackspace();
        if (input.text().active() && (event.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                                      event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
            input.text().QueueEnter();
        }
        // Both directions of a key share HandleKey, which ignores backspace and the enter keys.
        [[fallthrough]];
    case SDL_KEYUP:
        HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0, input);
        break;
    default:
        break;
    }
}

void SdlInputMapper::AttachTextInput(engine::Input& input) {
    // Attaching the same input again is a no-op, so this may be called repeatedly.
    if (textAttached_ == &input) return;
    textAttached_ = &input;
    // SDL starts with text events on; they stay off until a field asks, so that no keyboard shows.
    input.text().SetActivationListener([](bool active) {
        if (active) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}

// Only the arrows break out of the switch and reach UpdateTilt; other keys return and leave the
// acceleration alone.
void SdlInputMapper::HandleKey(int scancode, bool down, bool repeat, engine::Input& input) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        // Holding the key must not walk back through several screens.
        if (down && !repeat) input.QueueBack();
        return;
    case SDL_SCANCODE_SPACE:
        // A space typed into a name is text, not a capture.
        if (down && !repeat && !input.text().active()) input.QueueCaptureKey();
        return;
    case SDL_SCANCODE_LEFT:
        left_ = down;
        break;
    case SDL_SCANCODE_RIGHT:
        right_ = down;
        break;
    case SDL_SCANCODE_UP:
        up_ = down;
        break;
    case SDL_SCANCODE_DOWN:
        down_ = down;
        break;
    default:
        return;
    }
    UpdateTilt(input);
}

void SdlInputMapper::UpdateTilt(engine::Input& input) {
    // Right alone gives 0.5, left alone -0.5, and both together cancel to 0.
    const float x = (right_ ? kKeyTilt : 0.0f) - (left_ ? kKeyTilt : 0.0f);
    const float y = (up_ ? kKeyTilt : 0.0f) - (down_ ? kKeyTilt : 0.0f);
    input.SetAcceleration({x, y, 0.0f});
}

void SdlInputMapper::CancelAll(engine::Input& input) {
    using Kind = engine::Input::RawKind;
    if (mouseDown_) {
        mouseDown_ = false;
        fingers_.HoldZeroForMouse(false);
        input.QueueTouch(Kind::Cancel, 0, mousePosition_);
    }
    // The positions are read in this loop, so the map is cleared only after it.
    for (int id : fingers_.ReleaseAll()) {
        input.QueueTouch(Kind::Cancel, id, fingerPositions_[id]);
    }
    fingerPositions_.clear();
    if (left_ || right_ || up_ || down_) {
        // Cleared before UpdateTilt, which reads these flags and so sets a level tilt. With no
        // arrow held, the acceleration is not touched.
        left_ = right_ = up_ = down_ = false;
        UpdateTilt(input);
    }
}

} // namespace platform
