/*
 * Builds the HUD and its two popups in code and registers the builders under their template names.
 * BuildHud creates the object tree first and then hands its parts to HudController, which works
 * through those handles from then on. The popups aren't part of that tree: HudController gets only
 * their template names and instantiates one for each bonus. Registration therefore has to come
 * before anything asks for these templates.
 */
#include "hud/hud_prefab.h"

#include "canvas/canvas_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "hud/combo_bonus.h"
#include "hud/eco_text_script.h"
#include "hud/hud_animations.h"
#include "hud/hud_controller.h"
#include "services/shine_spin.h"

namespace {

using namespace engine;

using canvas_parts::kInk;

// The HUD's figures stay on one line: a score or a timer that broke in two would jump about.
UIText* Label(Runtime& rt, Transform& parent, const char* name, Vector2 position, Vector2 size, float fontSize, Color color) {
    UIText* text = canvas_parts::Label(rt, parent, name, position, size, fontSize, color);
    // The splash label below turns wrapping on again.
    text->wrap = false;
    return text;
}

// Top controls are anchored to the top edge, so their negative y is a distance below it and they
// stay in place on screens of any height. The splash is anchored to the centre instead.
GameObject* BuildHud(Runtime& rt) {
    auto& hudObject = rt.CreateObject(kHudPrefab);
    hudObject.tag = "HUD";
    canvas_parts::MakeCanvas(hudObject, 10);
    Transform& root = hudObject.transform;

    // The score with the shine that turns behind it at a new best.
    auto& scoreObject = rt.CreateObject("ScoreText", &root);
    canvas_parts::Place(scoreObject, {0.5f, 1.0f}, {0.0f, -135.0f}, {460.0f, 150.0f});
    // Created before the panel and the label so that it lies behind both. As a child of the score
    // it also grows and shrinks with the score's bounce.
    auto& shine = rt.CreateObject("ScrollShine", &scoreObject.transform);
    canvas_parts::Place(shine, {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 560.0f});
    auto* shineImage = canvas_parts::Picture(shine, "Hud/score_shine");
    // The shine has an animator of its own, because HudController looks for it on the same object
    // as the shine picture.
    shine.AddComponent<Animator>()->controller = HudAnimations::Shine();
    shine.AddComponent<ShineSpin>();
    auto& panel = rt.CreateObject("ScorePanel", &scoreObject.transform);
    canvas_parts::Place(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 150.0f});
    canvas_parts::Picture(panel, "Hud/score_panel");
    auto* scoreLabel = Label(rt, scoreObject.transform, "ScoreLabel", {0.0f, -2.0f}, {420.0f, 120.0f}, 92.0f, kInk);
    scoreLabel->text = "0";
    // Sits on the parent object, so one bounce scales shine, panel and label together.
    scoreObject.AddComponent<Animator>()->controller = HudAnimations::Score();

    // The best-score badge under the score, shown by the game-over screen.
    auto& badge = rt.CreateObject("BestScore", &root);
    canvas_parts::Place(badge, {0.5f, 1.0f}, {0.0f, -285.0f}, {340.0f, 120.0f});
    // Picture and text are kept apart because HudController enables and disables them one by one.
    auto* badgeImage = canvas_parts::Picture(badge, "Hud/best_badge");
    auto* badgeText = Label(rt, badge.transform, "BestScoreText", {58.0f, 0.0f}, {190.0f, 80.0f}, 50.0f, Color::White());

    auto& pause = rt.CreateObject("Pause", &root);
    canvas_parts::Place(pause, {1.0f, 1.0f}, {-100.0f, -135.0f}, {140.0f, 140.0f});
    // The HUD's pictures let the play field under them take its touches; only the pause button is a target.
    canvas_parts::Picture(pause, "Hud/pause_button")->raycastTarget = true;
    auto* pauseButton = pause.AddComponent<UIButton>();

    auto& timerBadge = rt.CreateObject("TimerBadge", &root);
    canvas_parts::Place(timerBadge, {0.0f, 1.0f}, {175.0f, -135.0f}, {280.0f, 110.0f});
    canvas_parts::Picture(timerBadge, "Hud/timer_badge");
    Label(rt, timerBadge.transform, "TimerText", {44.0f, 0.0f}, {170.0f, 80.0f}, 50.0f, kInk)->text = "00:00";
    // Stays hidden in games without a timer; StartTimerChallenge switches it on.
    timerBadge.SetActive(false);

    // The congratulation splash over the upper play field.
    auto& eco = rt.CreateObject("EcoText", &root);
    // EcoTextScript remembers this position in Awake and nudges from it, so it has to be set
    // before that component wakes.
    canvas_parts::Place(eco, {0.5f, 0.5f}, {0.0f, 300.0f}, {560.0f, 280.0f});
    canvas_parts::Picture(eco, "Hud/splash_bubble_green");
    // Narrower than the bubble: the cloud's outline curves in, and longer languages wrap to two lines.
    Label(rt, eco.transform, "EcoTextLabel", {0.0f, 8.0f}, {400.0f, 170.0f}, 60.0f, Color{0.0f, 1.0f, 0.0f, 1.0f})->wrap = true;
    eco.AddComponent<Animator>()->controller = HudAnimations::EcoText();
    // Gets no clip here: ShowComboText assigns showSFX to it before each play, and without a
    // source or a clip the splash is silent.
    eco.AddComponent<AudioSource>();
    auto* splash = eco.AddComponent<EcoTextScript>();
    // One of these five is drawn at random for each show, whatever the colour of the text. The
    // green one set above is just the starting picture.
    splash->splashBubble = {"Hud/splash_bubble_green", "Hud/splash_bubble_red", "Hud/splash_bubble_yellow",
                            "Hud/splash_bubble_blue", "Hud/splash_bubble_neutral"};
    splash->showSFX = rt.System<AudioSystem>().LoadClip("Sounds/showSFX");

    // HudController's Awake hides the splash, the shine and the best-score badge through these
    // handles, so they have to be filled before it runs. A handle left empty is skipped without an
    // error.
    auto* hud = hudObject.AddComponent<HudController>();
    hud->score = &scoreObject;
    hud->pause = &pause;
    hud->bestScore = badgeImage;
    hud->bestScoreText = badgeText;
    hud->scrollShine = shineImage;
    hud->ecoText = &eco;
    hud->comboBonus = kComboBonusPrefab;
    hud->coinBonus = kCoinBonusPrefab;
    hud->timerBadge = &timerBadge;
    // The button keeps a handle instead of a raw pointer, so a press after the controller is gone
    // does nothing.
    ComponentHandle<HudController> handle = hud;
    pauseButton->onClick = [handle] {
        if (auto* controller = handle.get()) controller->onPauseButtonPressed();
    };
    return &hudObject;
}

// The text sits on the popup itself, which is why HudController asks for its label with
// textOnChild false.
GameObject* BuildComboBonus(Runtime& rt) {
    auto& popup = rt.CreateObject(kComboBonusPrefab);
    canvas_parts::Place(popup, {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 160.0f});
    canvas_parts::Picture(popup, "Hud/popup_points");
    auto* text = popup.AddComponent<UIText>();
    text->font = canvas_parts::kFont;
    text->fontSize = 64.0f;
    text->color = kInk;
    text->wrap = false;
    // ComboBonus fades this group when the animation's fade event arrives; without it the popup
    // would vanish at full strength.
    popup.AddComponent<CanvasGroup>();
    popup.AddComponent<Animator>()->controller = HudAnimations::Popup();
    // Receives the animator's events and destroys the popup at the last one. Without this
    // component, popups would pile up under the HUD.
    popup.AddComponent<ComboBonus>();
    return &popup;
}

// Differs from the points popup in its label: a child object, shifted 48 units right of the
// centre, so it is filled with textOnChild true. Movement, fade and removal work the same way.
GameObject* BuildCoinBonus(Runtime& rt) {
    auto& popup = rt.CreateObject(kCoinBonusPrefab);
    canvas_parts::Place(popup, {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 110.0f});
    canvas_parts::Picture(popup, "Hud/popup_coin");
    Label(rt, popup.transform, "CoinBonusText", {48.0f, 2.0f}, {150.0f, 80.0f}, 52.0f, Color::White());
    popup.AddComponent<CanvasGroup>();
    popup.AddComponent<Animator>()->controller = HudAnimations::Popup();
    popup.AddComponent<ComboBonus>();
    return &popup;
}

} // namespace

// The names must be the ones BuildHud stores in comboBonus and coinBonus; under any other name no
// popup would be found.
void RegisterHudPrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(kHudPrefab, BuildHud);
    runtime.RegisterTemplate(kComboBonusPrefab, BuildComboBonus);
    runtime.RegisterTemplate(kCoinBonusPrefab, BuildCoinBonus);
}
