/*
 * Builds the start-up screen in code: a tagged main camera, the start-up manager, and an empty
 * director object for the caller to fill.
 */
#include "app/dev/dev_start_up.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "flow/main_screen.h"
#include "flow/startup_screen.h"

namespace app {

engine::GameObject& StartUpWithDirector(engine::Runtime& rt, const char* directorName) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<engine::Camera>()->orthographicSize = kMainCameraSize;
    rt.CreateObject("Startup").AddComponent<StartupManager>();

    auto& director = rt.CreateObject(directorName);
    // Without this the director would go when the main screen replaces this one.
    director.MarkPersistent();
    return director;
}

} // namespace app
