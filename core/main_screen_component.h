#pragma once

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

/// The main screen's background picture, named "Background" and tagged "MainScreen", carries the
/// screen's controller: the parts of a game reach the screen through whichever of its roles they
/// know (PlayFieldController, BinRowController, PowerUpPlayField, ScreenSetup ...). Dev screens and
/// test fields that stand in for the main screen name their background the same way.
inline constexpr const char* kMainScreenObject = "Background";

/// Null while no main screen is open (the start-up screen, a screen being loaded).
inline engine::GameObject* MainScreenObject(engine::Runtime& runtime) { return runtime.Find(kMainScreenObject); }

/// Null also when the screen's object has no component of that role.
template <class Role>
Role* MainScreenComponent(engine::Runtime& runtime) {
    engine::GameObject* screen = MainScreenObject(runtime);
    return screen ? screen->GetComponent<Role>() : nullptr;
}
