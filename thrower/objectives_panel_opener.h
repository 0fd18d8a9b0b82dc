#pragma once

/// The main menu's side of a challenge start (the component on the object tagged "MainMenu"): once
/// the thrower has reached its spot, the challenge panel shows the level before anything is thrown.
class ObjectivesPanelOpener {
public:
    virtual ~ObjectivesPanelOpener() = default;
    virtual void ShowObjectivesPanel(bool show) = 0;
};
