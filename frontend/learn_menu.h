#pragma once

#include "frontend/info_screen.h"

#include <string>
#include <vector>

namespace engine {
class UIImage;
class UIText;
} // namespace engine

/// Learn about recycling: pages of a picture and a text, turned with two arrows that wrap round.
/// Two pages introduce sorting, then one page for each waste family of the bins.
class LearnMenu : public InfoScreen {
public:
    std::vector<std::string> pages;
    engine::ComponentHandle<engine::UIImage> pageImage;
    engine::ComponentHandle<engine::UIText> text1;
    engine::ComponentHandle<engine::UIText> text2;
    engine::ComponentHandle<engine::UIText> garbageText;
    int index = 0;

    void Awake() override;
    void Start() override;
    void leftArrowPressed();
    void rightArrowPressed();
    void backButtonPressed() { closeScreen(); }

private:
    void ShowPage();
};
