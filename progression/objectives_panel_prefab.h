#pragma once

namespace engine {
class Runtime;
class Transform;
} // namespace engine

class ObjectivesPanel;

/// Where a challenge panel is shown decides what it has: the menu's has arrows, play and back
/// buttons and turns pages; the game-over screen's and the pause screen's only show a level.
enum class ObjectivesPanelLayout { Menu, GameOver, Pause };

/// Builds the panel's title, check rows and red mark (and on the menu its buttons) inside `parent`.
ObjectivesPanel* BuildObjectivesPanel(engine::Runtime& rt, engine::Transform& parent, ObjectivesPanelLayout layout);
