/*
 * Turns the pages of a picture-and-text screen from one shared index. Either arrow moves the index
 * by one, wrapping round at the ends, and then calls ShowPage, which works out the visible label,
 * its colour and the picture from it. Start hides the labels of the later pages and sets the first
 * picture directly, without the page-view record that ShowPage makes.
 */
#include "frontend/learn_menu.h"

#include "engine/math/color.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"

namespace {

struct WastePage {
    const char* key;
    engine::Color color;
};

constexpr engine::Color Rgb(int r, int g, int b) {
    return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

/// Pages 2 to 5, in the order of the bins' colours.
constexpr WastePage kWastePages[] = {
    {"organic_text", Rgb(250, 30, 30)},
    {"paper_text", Rgb(30, 80, 255)},
    {"glass_text", Rgb(51, 153, 0)},
    {"plastic_text", Rgb(255, 213, 20)},
};

void SetShown(const engine::ComponentHandle<engine::UIText>& text, bool shown) {
    if (engine::UIText* t = text.get()) t->gameObject().SetActive(shown);
}

} // namespace

void LearnMenu::Awake() {
    SetShown(text2, false);
    SetShown(garbageText, false);
}

void LearnMenu::Start() {
    InfoScreen::Start();
    SetShown(text2, false);
    SetShown(garbageText, false);
    if (engine::UIImage* image = pageImage.get(); image && !pages.empty()) image->SetSprite(pages[0]);
}

void LearnMenu::rightArrowPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayScrollSound();
    // ShowPage indexes pages without a check of its own, so an empty list has to stop here.
    if (pages.empty()) return;
    // With six pages, 4 goes to 5 and 5 goes back to 0.
    index = index + 1 >= static_cast<int>(pages.size()) ? 0 : index + 1;
    ShowPage();
}

void LearnMenu::leftArrowPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayScrollSound();
    if (pages.empty()) return;
    index = index - 1 < 0 ? static_cast<int>(pages.size()) - 1 : index - 1;
    ShowPage();
}

void LearnMenu::ShowPage() {
    UsageEvents::Record("learnMorePageView " + std::to_string(index));
    // An index above 5 changes the picture and leaves the labels as the last page set them.
    if (index == 0 || index == 1) {
        SetShown(text1, index == 0);
        SetShown(text2, index == 1);
        SetShown(garbageText, false);
    } else if (index >= 2 && index <= 5) {
        SetShown(text1, false);
        SetShown(text2, false);
        SetShown(garbageText, true);
        // Index 2 takes entry 0, organic_text, and index 5 takes entry 3, plastic_text.
        const WastePage& page = kWastePages[index - 2];
        if (engine::UIText* text = garbageText.get()) {
            text->text = LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(page.key) : page.key;
            text->color = page.color;
        }
    }
    if (engine::UIImage* image = pageImage.get()) image->SetSprite(pages[static_cast<std::size_t>(index)]);
}
