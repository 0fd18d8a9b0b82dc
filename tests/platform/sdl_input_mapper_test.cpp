// Finger numbering as game code sees it: the first finger on the glass is finger 0, as on a phone,
// and the mouse (finger 0 as well) never shares an id with a finger that is down.
#include "engine/input/input.h"
#include "platform/sdl/sdl_input_mapper.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.5f;
    return event;
}

SDL_Event Mouse(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 10;
    event.button.y = 10;
    return event;
}

/// The ids of the touches that began in one frame after these events.
std::vector<int> BeganIds(const std::vector<SDL_Event>& events) {
    platform::SdlInputMapper mapper;
    mapper.SetSurfaceSize(100, 200, 100, 200);
    engine::Input input;
    for (const SDL_Event& event : events) mapper.Handle(event, input);
    input.BeginFrame();
    std::vector<int> ids;
    for (int i = 0; i < input.touchCount(); ++i) {
        if (input.GetTouch(i).phase == engine::TouchPhase::Began) ids.push_back(input.GetTouch(i).fingerId);
    }
    return ids;
}

TEST(SdlInputMapper, NumbersFingersFromZeroAndKeepsZeroForAHeldMouse) {
    EXPECT_EQ(BeganIds({Finger(SDL_FINGERDOWN, 41)}), (std::vector<int>{0})) << "the first finger is 0";
    EXPECT_EQ(BeganIds({Finger(SDL_FINGERDOWN, 41), Finger(SDL_FINGERDOWN, 42)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(BeganIds({Mouse(SDL_MOUSEBUTTONDOWN), Finger(SDL_FINGERDOWN, 41)}), (std::vector<int>{0, 1}))
        << "the mouse holds 0, the finger takes the next id";
    EXPECT_EQ(BeganIds({Finger(SDL_FINGERDOWN, 41), Mouse(SDL_MOUSEBUTTONDOWN)}), (std::vector<int>{0}))
        << "a press while finger 0 is down would merge with it";
}

TEST(SdlInputMapper, AFingerAfterTheMouseIsReleasedIsZeroAgain) {
    platform::SdlInputMapper mapper;
    mapper.SetSurfaceSize(100, 200, 100, 200);
    engine::Input input;
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN), input);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONUP), input);
    mapper.EndBatch();
    input.BeginFrame();
    mapper.Handle(Finger(SDL_FINGERDOWN, 7), input);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
}

} // namespace
