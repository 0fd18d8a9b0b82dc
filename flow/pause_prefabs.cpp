/*
 * Builds the two pause menus and the resume countdown as canvases, and registers each builder
 * under a template name so that the object is made only when it is asked for. One builder makes
 * both menus and varies the panel, the button heights and the objectives list. The buttons call
 * into the PauseScreen on the canvas root, which in turn creates the countdown by the name it is
 * given here.
 */
#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/flow_prefabs.h"
#include "flow/pause_hold.h"
#include "flow/pause_screen.h"
#include "progression/objectives_panel_prefab.h"

namespace {

using namespace engine;
using namespace canvas_parts;

constexpr Color kSunny = Color::FromHex(0xFFD23F);

/// The pause screens sit over the play and the heads-up display, and take every touch.
constexpr int kPauseOrder = 40;

GameObject* BuildPauseScreen(Runtime& rt, bool withObjectives) {
    auto& screen = rt.CreateObject(withObjectives ? kPauseMenuObjectivesPrefab : kPauseMenuPrefab);
    screen.tag = "PauseMenu";
    MakeCanvas(screen, kPauseOrder);
    Transform& root = screen.transform;

    DimmingOverlay(rt, root, 0.85f);

    const Vector2 panelSize = withObjectives ? Vector2{860.0f, 1320.0f} : Vector2{860.0f, 960.0f};
    auto& panel = PictureNode(rt, root, "Panel", withObjectives ? "Pause/panel_objectives" : "Pause/panel", kCentre,
                              {0.0f, -40.0f}, panelSize);
    // The panel takes touches itself, so a touch between the buttons stops at it.
    panel.GetComponent<UIImage>()->raycastTarget = true;
    const float top = panelSize.y * 0.5f;

    auto& ribbon = PictureNode(rt, panel.transform, "TitleRibbon", "Pause/title_ribbon", kTop, {0.0f, 10.0f}, {800.0f, 210.0f});
    ShadowedLabel(rt, ribbon.transform, "Title", {0.0f, 18.0f}, {640.0f, 120.0f}, 86.0f, kPaper, {}, "paused");

    auto* pause = screen.AddComponent<PauseScreen>();
    pause->pauseHold = kPauseHoldPrefab;
    // The button callbacks keep a handle and check it at each press, because a bare pointer could
    // outlive the screen.
    ComponentHandle<PauseScreen> handle = pause;

    // Heights are measured from the panel's centre. The tall panel has top = 660, which puts
    // resume at -300 and the menu button at -520, both below the list; the short one has them at
    // 90 and -130.
    const float resumeY = withObjectives ? -top + 360.0f : 90.0f;
    auto* resume = Button(rt, panel.transform, "ResumeButton", "Pause/resume_button", kCentre, {0.0f, resumeY},
                          {560.0f, 186.0f}, [handle] {
                              if (PauseScreen* p = handle.get()) p->OnPuasePressed();
                          });
    LocalizedLabel(rt, resume->gameObject().transform, "Label", "resume", {60.0f, 8.0f}, {350.0f, 120.0f}, 68.0f, kPaper);
    auto* menu = Button(rt, panel.transform, "MenuButton", "Pause/menu_button", kCentre, {0.0f, resumeY - 220.0f},
                        {560.0f, 186.0f}, [handle] {
                            if (PauseScreen* p = handle.get()) p->onBackToMainMenu();
                        });
    LocalizedLabel(rt, menu->gameObject().transform, "Label", "main_menu", {60.0f, 8.0f}, {350.0f, 120.0f}, 68.0f, kPaper);

    if (withObjectives) {
        auto& objectives = Node(rt, panel.transform, "Objectives", kCentre, {0.0f, 120.0f}, {720.0f, 420.0f});
        // SetObjectives fills the list through this handle. The plain menu leaves it empty, and
        // the call then does nothing.
        pause->objectives = &objectives;
        BuildObjectivesPanel(rt, objectives.transform, ObjectivesPanelLayout::Pause);
    }
    return &screen;
}

GameObject* BuildPauseHold(Runtime& rt) {
    auto& hold = rt.CreateObject(kPauseHoldPrefab);
    MakeCanvas(hold, kPauseOrder);
    auto& burst = PictureNode(rt, hold.transform, "Burst", "Pause/countdown_burst", kCentre, {0.0f, 120.0f}, {420.0f, 420.0f});
    burst.GetComponent<UIImage>()->color = Color{1.0f, 1.0f, 1.0f, 0.9f};
    // The starting text matches PauseHold::kStartTime; change the two together.
    auto* number = Label(rt, hold.transform, "Timer", {0.0f, 110.0f}, {360.0f, 300.0f}, 230.0f, kSunny, "4");
    auto* countdown = hold.AddComponent<PauseHold>();
    countdown->timer = number;
    return &hold;
}

} // namespace

void RegisterPausePrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(kPauseMenuPrefab, [](Runtime& rt) { return BuildPauseScreen(rt, false); });
    runtime.RegisterTemplate(kPauseMenuObjectivesPrefab, [](Runtime& rt) { return BuildPauseScreen(rt, true); });
    runtime.RegisterTemplate(kPauseHoldPrefab, BuildPauseHold);
}
