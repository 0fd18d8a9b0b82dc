#pragma once

namespace engine {
class Runtime;
}

class GameOverMenu;

/// Builds the game-over screen of the main screen (the object named and tagged "GameOver"): the
/// title, the continue offer, the panel with the level chooser, retry, store and share, the
/// new-best tag and trophy and the back button. Its canvas starts switched off.
GameOverMenu* BuildGameOverCanvas(engine::Runtime& rt);
