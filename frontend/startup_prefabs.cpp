/*
 * Builds the splash and the introduction video screen in code. The splash is made at once, over
 * the main screen, while the video screen is only registered as a template. The splash component
 * receives that template's name and not an object, so RegisterStartupPrefabs has to run before the
 * name is instantiated. Both builders make a canvas, fill it with pictures and labels and hand
 * their component what it needs later.
 */
#include "frontend/startup_prefabs.h"

#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "frontend/custom_splash.h"
#include "frontend/options_prefabs.h"
#include "frontend/tutorial_video_screen.h"
#include "services/video_surface_fit.h"
#include "thrower/dino_controller.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Above the menu, the popups and the wardrobe: nothing of the main screen shows through.
constexpr int kSplashOrder = 90;
// Below the splash's 90, so a video screen made while the splash is still up stays behind it.
constexpr int kVideoOrder = 85;

// The label is made without words; its handle goes out through `text`, so that the screen can fill
// in the translation when it starts. The words are a child of the returned bubble, so hiding the
// bubble hides both.
GameObject* Caption(Runtime& rt, Transform& parent, const char* name, Vector2 position, ComponentHandle<UIText>& text) {
    auto& bubble = PictureNode(rt, parent, name, "Video/caption_bubble", kCentre, position, {900.0f, 260.0f});
    bubble.GetComponent<UIImage>()->raycastTarget = false;
    // Clear of the bubble's rounded ends and its tail.
    text = Label(rt, bubble.transform, "Text", {0.0f, 14.0f}, {780.0f, 170.0f}, 64.0f, kInk);
    return &bubble;
}

GameObject* BuildTutorialVideo(Runtime& rt) {
    auto& screen = rt.CreateObject(kTutorialVideoPrefab);
    screen.tag = "TutoVideo";
    MakeCanvas(screen, kVideoOrder);
    Transform& root = screen.transform;

    UIImage* surface = BuildVideoBackdropAndSurface(rt, root, "VideoSurface");

    auto* video = screen.AddComponent<TutorialVideoScreen>();
    video->videoSurface = surface;
    // The buttons keep a handle and not the pointer: a press that arrives after the screen is gone
    // finds null and does nothing.
    ComponentHandle<TutorialVideoScreen> handle = video;
    const auto close = [handle] {
        if (TutorialVideoScreen* v = handle.get()) v->skipButtonPressed();
    };
    auto* skip = Button(rt, root, "VideoSkipButton", "Video/skip_button", kTopRight, {-220.0f, -120.0f}, {360.0f, 150.0f}, close);
    // Left of the arrow drawn on the button.
    LocalizedLabel(rt, skip->gameObject().transform, "Label", "skip", {-40.0f, 4.0f}, {210.0f, 90.0f}, 56.0f, kPaper);
    auto* back = Button(rt, root, "VideoBackButton", "Menu/back_button", kTopLeft, {110.0f, -120.0f}, {150.0f, 150.0f}, close);
    video->skipButton = &skip->gameObject();
    video->backButton = &back->gameObject();
    // Both captions can share one place because their times do not overlap: the group caption
    // hides from 10000 ms, the swipe caption shows from 11500 ms.
    video->group = Caption(rt, root, "GroupCaption", {0.0f, 560.0f}, video->groupText);
    video->swipe = Caption(rt, root, "SwipeCaption", {0.0f, 560.0f}, video->swipeText);
    return &screen;
}

} // namespace

void BuildCustomSplash(Runtime& rt, ComponentHandle<DinoController> dino, GameObject* mainMenu) {
    auto& splash = rt.CreateObject("CustomSplash");
    MakeCanvas(splash, kSplashOrder);
    Transform& root = splash.transform;
    auto& sky = FullScreen(rt, root, "Sky");
    auto* skyPicture = sky.AddComponent<UIImage>();
    skyPicture->SetSprite("Splash/sky");
    auto& logo = PictureNode(rt, root, "Logo", "Splash/logo", kCentre, {0.0f, 200.0f}, {600.0f, 600.0f});
    logo.GetComponent<UIImage>()->raycastTarget = false;
    auto& title = PictureNode(rt, root, "Title", "Menu/title_banner", kCentre, {0.0f, -260.0f}, {900.0f, 259.0f});
    title.GetComponent<UIImage>()->raycastTarget = false;
    ShadowedLabel(rt, title.transform, "Name", {0.0f, 14.0f}, {560.0f, 120.0f}, 96.0f, kPaper, "Binwhirl");

    auto* component = splash.AddComponent<CustomSplash>();
    component->dino = dino;
    component->mainMenu = mainMenu;
    component->tutoVideo = kTutorialVideoPrefab;
}

void RegisterStartupPrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(kTutorialVideoPrefab, BuildTutorialVideo);
    // The options screen, its information screens and the popups the main screen opens.
    RegisterOptionsPrefabs(runtime);
}
