#pragma once

#include "engine/core/component.h"

namespace engine {
class Runtime;
}

class DinoController;

/// The introduction video screen, made by the splash on a first run and by the menu's video button.
inline constexpr const char* kTutorialVideoPrefab = "TutorialVideoScreen";

void RegisterStartupPrefabs(engine::Runtime& runtime);

/// The splash over the main screen: the sky, the logo and the title. Made with the main screen.
void BuildCustomSplash(engine::Runtime& rt, engine::ComponentHandle<DinoController> dino, engine::GameObject* mainMenu);
