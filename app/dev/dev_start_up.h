#pragma once

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace app {

/// The first screen of a dev scene: the start-up screen's own work (its camera, the sound and text
/// services, then the main screen) and a persistent object named `directorName` that lives on into
/// the main screen, where the scene's director component (added by the caller) sets up the moment.
engine::GameObject& StartUpWithDirector(engine::Runtime& rt, const char* directorName);

} // namespace app
