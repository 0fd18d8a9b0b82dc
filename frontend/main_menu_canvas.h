#pragma once

namespace engine {
class GameObject;
class Runtime;
class UIText;
} // namespace engine

class MainMenu;

/// What the main screen needs to know of the menu it has built.
struct MainMenuParts {
    MainMenu* menu = nullptr;
    engine::UIText* coinText = nullptr;
    /// The hint hands, which the main screen puts away when a game starts.
    engine::GameObject* tapHand = nullptr;
    engine::GameObject* swipeHand = nullptr;
};

/// Builds the main menu panel of the main screen (the object named and tagged "MainMenu"), with the
/// bodies of its sliding buttons and of the draggable piece.
MainMenuParts BuildMainMenuCanvas(engine::Runtime& rt);
