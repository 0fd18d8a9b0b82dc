/*
 * Builds the challenge panel's object tree in code and wires each part to the handles that
 * ObjectivesPanel works through. One builder serves three layouts: FrameOf supplies the measures,
 * and the parts that only the menu has are added last, after the other layouts have returned. The
 * result is laid out but empty of content; the caller still has to run one of the panel's init
 * methods before it shows a level or reacts to input.
 */
#include "progression/objectives_panel_prefab.h"

#include "canvas/canvas_parts.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "progression/custom_toggle.h"
#include "progression/objectives_panel.h"
#include "services/hide_animated_object.h"

#include <array>

namespace {

using namespace engine;
using namespace canvas_parts;

// The measures that differ between layouts. Heights are offsets from the panel's centre, with
// positive values further up, and rowsY runs from the first objective to the third.
struct Frame {
    Vector2 size;
    float titleY;
    std::array<float, 3> rowsY;
    Vector2 rowSize;
};

Frame FrameOf(ObjectivesPanelLayout layout) {
    switch (layout) {
    // Row spacing has to exceed row height or the rows overlap: here they are 160 apart and 148
    // high, which leaves a gap of 12.
    case ObjectivesPanelLayout::Menu: return {{900.0f, 1180.0f}, 492.0f, {{250.0f, 90.0f, -70.0f}}, {780.0f, 148.0f}};
    case ObjectivesPanelLayout::GameOver: return {{900.0f, 830.0f}, 330.0f, {{165.0f, 20.0f, -125.0f}}, {780.0f, 136.0f}};
    // This layout gets no title, but its titleY of 0 still places the red mark, at a height of
    // -40.
    case ObjectivesPanelLayout::Pause: return {{720.0f, 420.0f}, 0.0f, {{140.0f, 0.0f, -140.0f}}, {720.0f, 130.0f}};
    }
    return {};
}

// Sizes inside the row follow from its height, so one function fits all layouts. In the menu's 780
// by 148 row the icon is 103.6 wide and centred at x -308.2, the check box is 97.7 wide and
// centred at 313.2, and the label gets the 482.8 between them.
CustomToggle* Row(Runtime& rt, Transform& parent, const std::string& name, float y, Vector2 size) {
    auto& row = PictureNode(rt, parent, name, "Objectives/row", kCentre, {0.0f, y}, size);
    row.GetComponent<UIImage>()->preserveAspect = false;
    const float half = size.x * 0.5f;
    const float iconSize = size.y * 0.7f;
    auto& icon = PictureNode(rt, row.transform, "Icon", "", kCentre, {-half + 30.0f + iconSize * 0.5f, 0.0f},
                             {iconSize, iconSize});
    auto* label = Label(rt, row.transform, "Label", {-6.0f, 0.0f}, {size.x - 2.0f * iconSize - 90.0f, size.y - 16.0f},
                        size.y * 0.27f, kInk);
    label->horizontal = HorizontalAlign::Left;
    const float box = size.y * 0.66f;
    auto& checkBox = PictureNode(rt, row.transform, "CheckBox", "Objectives/check_box", kCentre,
                                 {half - 28.0f - box * 0.5f, 0.0f}, {box, box});
    // The tick is a fifth larger than its box and shifted up and to the right, so it sticks out
    // over the edge.
    auto& tick = PictureNode(rt, checkBox.transform, "Checkmark", "Objectives/check_mark", kCentre, {6.0f, 8.0f},
                             {box * 1.2f, box * 1.2f});
    auto* toggle = row.AddComponent<CustomToggle>();
    toggle->label = label;
    toggle->checkmark = &tick;
    toggle->icon = icon.GetComponent<UIImage>();
    toggle->SetIsOn(false);
    return toggle;
}

std::shared_ptr<const AnimatorController> PageTurn() {
    // Built on the first call and shared by later ones, so the clips are not made again for each
    // panel.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        // The sheet folds away towards the side the next page comes from, then hides.
        auto forward = std::make_shared<AnimationClip>(ObjectivesPanel::kPageState, 0.32f, false);
        forward->AddCurve("", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.32f, 0.0f}});
        forward->AddCurve("", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.32f, 6.0f}});
        // The hide event falls at 0.32, the moment the width reaches 0, so the sheet disappears
        // once it has folded completely.
        forward->AddEvent(0.32f, HideAnimatedObject::kHideEvent);
        auto back = std::make_shared<AnimationClip>(ObjectivesPanel::kPageReverseState, 0.32f, false);
        back->AddCurve("", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.32f, 0.0f}});
        // Going back differs from going forward only in the tilt, which runs to -6 instead of 6.
        back->AddCurve("", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.32f, -6.0f}});
        back->AddEvent(0.32f, HideAnimatedObject::kHideEvent);
        auto still = std::make_shared<AnimationClip>("Idle", 0.1f, false);
        auto built = std::make_shared<AnimatorController>();
        built->AddState("Idle", still);
        built->AddState(ObjectivesPanel::kPageState, forward);
        built->AddState(ObjectivesPanel::kPageReverseState, back);
        return built;
    }();
    return controller;
}

UIButton* PanelButton(Runtime& rt, Transform& parent, const std::string& name, const std::string& picture, Vector2 position,
                      Vector2 size, ComponentHandle<ObjectivesPanel> panel, void (ObjectivesPanel::*action)()) {
    // The button captures a handle instead of a raw pointer, so a press after the panel is gone
    // does nothing.
    return Button(rt, parent, name, picture, kCentre, position, size, [panel, action] {
        if (ObjectivesPanel* p = panel.get()) (p->*action)();
    });
}

} // namespace

ObjectivesPanel* BuildObjectivesPanel(Runtime& rt, Transform& parent, ObjectivesPanelLayout layout) {
    const Frame frame = FrameOf(layout);
    const bool onMenu = layout == ObjectivesPanelLayout::Menu;
    auto& root = onMenu ? PictureNode(rt, parent, "ChallengePanel", "Objectives/panel", kCentre, {0.0f, 40.0f}, frame.size)
                        : Node(rt, parent, "ChallengeLevel", kCentre, {0.0f, 0.0f}, frame.size);
    if (onMenu) root.GetComponent<UIImage>()->raycastTarget = true;
    auto* panel = root.AddComponent<ObjectivesPanel>();
    ComponentHandle<ObjectivesPanel> handle = panel;
    panel->blankSprite = "";

    // Rows, arrows and the play button hang under this node, so hiding it when there are no levels
    // removes them together. The back button and the empty notice hang from the root and stay
    // usable then.
    auto& content = Node(rt, root.transform, "LevelContent", kCentre, {0.0f, 0.0f}, frame.size);
    panel->levelContent = &content;
    if (layout != ObjectivesPanelLayout::Pause) {
        auto* title = ShadowedLabel(rt, root.transform, "ChallengeTitle", {0.0f, frame.titleY}, {620.0f, 110.0f}, 60.0f, kPaper);
        title->wrap = false;
        panel->title = title;
    }
    const std::array<const char*, 3> names{"Objective1", "Objective2", "Objective3"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        panel->objectives[i] = Row(rt, content.transform, names[i], frame.rowsY[i], frame.rowSize);
    }
    // The single handles refer to the same three rows as the array.
    panel->objective1 = panel->objectives[0];
    panel->objective2 = panel->objectives[1];
    panel->objective3 = panel->objectives[2];

    // Placed from the frame's right edge and title height: on the menu that is x 450 - 90 = 360
    // and y 492 - 40 = 452.
    auto& mark = PictureNode(rt, root.transform, "RedMark", "Objectives/done_stamp", kCentre,
                             {frame.size.x * 0.5f - 90.0f, frame.titleY - 40.0f}, {190.0f, 190.0f});
    mark.transform.localRotation = -14.0f;
    mark.SetActive(false);
    panel->redMark = &mark;

    auto* none = LocalizedLabel(rt, root.transform, "NoChallenges", "no_challenges", {0.0f, 60.0f}, {680.0f, 320.0f},
                                50.0f, kInk);
    none->gameObject().SetActive(false);
    panel->emptyText = &none->gameObject();

    // The other layouts end here with pageAnimation and leftArrow unset, which the panel's Show
    // and PlayPage tolerate.
    if (!onMenu) return panel;

    // Over the rows while a page turns.
    auto& page = PictureNode(rt, content.transform, "PageAnimation", "Objectives/page", kCentre, {0.0f, 90.0f},
                             {820.0f, 560.0f});
    page.AddComponent<Animator>()->controller = PageTurn();
    // Sits on the same object as the animator, whose clips raise this component's hide event at
    // their end.
    page.AddComponent<HideAnimatedObject>();
    page.SetActive(false);
    panel->pageAnimation = &page;

    auto* left = PanelButton(rt, content.transform, "ChallengeLeftArrow", "GameOver/arrow_left", {-395.0f, 90.0f},
                             {120.0f, 120.0f}, handle, &ObjectivesPanel::LeftButtonPressed);
    panel->leftArrow = &left->gameObject();
    PanelButton(rt, content.transform, "ChallengeRightArrow", "GameOver/arrow_right", {395.0f, 90.0f}, {120.0f, 120.0f},
                handle, &ObjectivesPanel::RightButtonPressed);
    auto* play = PanelButton(rt, content.transform, "ChallengePlayButton", "Menu/button_green", {0.0f, -320.0f},
                             {480.0f, 194.0f}, handle, &ObjectivesPanel::PlayButtonPressed);
    LocalizedLabel(rt, play->gameObject().transform, "Label", "play", {0.0f, 10.0f}, {380.0f, 120.0f}, 76.0f, kPaper);
    PanelButton(rt, root.transform, "ChallengeBackButton", "Menu/back_button", {-380.0f, frame.titleY + 30.0f},
                {130.0f, 130.0f}, handle, &ObjectivesPanel::BackButtonPressed);
    return panel;
}
