/*
 * Tests layout, drawing and touch handling of the canvas UI by running whole frames against a null
 * render backend and assets held in memory. A test builds a small hierarchy with the Ui helper,
 * steps frames or sends touches, and then reads screen rectangles, the last draw list, click
 * counters or the touch probe. A touch is queued first and handled by the frame that follows, so
 * the order of building, stepping and touching matters. Screen rectangles and touches count y up
 * from the bottom edge, while rectangles in the draw list count it down from the top.
 */
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/resources/asset_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/support/memory_assets.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Rect;
using engine::Vector2;

using testsupport::kFrame;

// Compares with a tolerance in pixels, since scale factors that come from a square root leave
// rounding errors.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

using testsupport::MemoryAssets;

/// Runs after the canvas in the input phase and notes whether each new touch reached it claimed.
struct TouchProbe : engine::RuntimeSystem {
    explicit TouchProbe(engine::Runtime&) {}
    // Has to be higher than the canvas's own order, or the claims would be read before the canvas
    // has made them. EarlyClaimer uses 5 to come before it.
    int Order() const override { return 20; }
    void OnInput(Input& input) override {
        for (const auto& t : input.touches()) {
            // Only the first phase is noted, so one touch leaves one entry however many moves
            // follow and whether it ends or is cancelled.
            if (t.phase == engine::TouchPhase::Began) beganClaimed.push_back(input.IsClaimed(t.fingerId));
        }
    }
    std::vector<bool> beganClaimed;
};

/// Takes every new touch before the canvas sees it.
struct EarlyClaimer : engine::RuntimeSystem {
    explicit EarlyClaimer(engine::Runtime&) {}
    int Order() const override { return 5; }
    void OnInput(Input& input) override {
        // There is no check of the phase, so a finger is claimed again in each frame in which it
        // is listed.
        for (const auto& t : input.touches()) input.ClaimTouch(t.fingerId);
    }
};

/// A bare runtime on a phone-sized screen, with helpers to build canvases and touch them.
struct Ui {
    explicit Ui(int width = 1080, int height = 1920) : backend(width, height) {
        rt.SetRenderBackend(&backend);
        rt.resources().SetReader(&assets);
    }

    // On the default 1080 x 1920 screen the scale is 1, so canvas units and screen pixels are the
    // same number in tests that don't choose another size. With match 0 only the width decides the
    // scale, with 1 only the height.
    engine::Canvas& MakeCanvas(int sortingOrder = 0, float match = 0.0f) {
        auto& object = rt.CreateObject("Canvas");
        auto* canvas = object.AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1080.0f, 1920.0f};
        canvas->matchWidthOrHeight = match;
        canvas->sortingOrder = sortingOrder;
        // Wakes the new component at once instead of leaving it to the next frame, so a test can
        // ask for rectangles before it has stepped at all.
        rt.WakePending();
        return *canvas;
    }

    /// A centred element of the given size under the parent.
    engine::RectTransform& Element(const std::string& name, engine::GameObject& parent, Vector2 size = {100, 100}) {
        auto& object = rt.CreateObject(name, &parent.transform);
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        rt.WakePending();
        return *rect;
    }

    // Builds a button with a picture that is both drawn and hit by touches. The centre is given in
    // screen pixels and turned into an offset from the middle of the screen: {600, 960} becomes
    // {60, 0}. That holds only on the default screen at scale 1, under a parent that is itself
    // centred. The counter is captured by reference and must outlive the last click.
    engine::UIButton& Button(engine::GameObject& parent, int& clicks, Vector2 centre = {540, 960}) {
        auto& r = Element("Button", parent, {300, 150});
        r.anchoredPosition = centre - Vector2{540, 960};
        r.gameObject().AddComponent<engine::UIImage>();
        auto* button = r.gameObject().AddComponent<engine::UIButton>();
        button->onClick = [&clicks] { ++clicks; };
        rt.WakePending();
        return *button;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Frame(kFrame);
    }
    // Runs a frame after each event, so a press and its release never fall into the same frame.
    void Touch(Input::RawKind kind, Vector2 at, int finger = 0) {
        rt.input().QueueTouch(kind, finger, at);
        Step();
    }
    void Tap(Vector2 at) {
        Touch(Input::RawKind::Down, at);
        Touch(Input::RawKind::Up, at);
    }

    // Copies the entries of one kind out of the last frame's draw list, in drawing order, and
    // skips the others. The copies stay valid when a later frame draws anew, but they don't follow
    // it: after a step the list has to be fetched again.
    template <class T>
    std::vector<T> Items() const {
        std::vector<T> found;
        for (const auto& e : rt.lastDrawList().entries()) {
            if (const auto* item = std::get_if<T>(&e.item)) found.push_back(*item);
        }
        return found;
    }

    // The runtime is declared last and so is destroyed first, while the backend and the assets it
    // was given pointers to still exist.
    engine::NullRenderBackend backend;
    MemoryAssets assets;
    engine::Runtime rt;
};

TEST(UiCanvas, FullStretchElementFillsEveryScreen) {
    Ui ui;
    auto& canvas = ui.MakeCanvas(0, 0.5f);
    auto& panel = ui.Element("Panel", canvas.gameObject());
    panel.Stretch();
    // Without an image the panel would have a rectangle but put nothing in the draw list.
    panel.gameObject().AddComponent<engine::UIImage>()->color = engine::Color::FromHex(0x204080);
    ui.rt.WakePending();

    // One runtime through all sizes: the layout must follow a resize, not keep the first screen.
    for (auto [w, h] : {std::pair{1080, 1920}, {720, 1280}, {1440, 3120}, {1200, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Only the backend is told of the new size; the frame after it has to pick the size up and
        // lay the canvas out again.
        ui.backend.Resize(w, h);
        ui.Step();
        // A rectangle that covers the whole screen reads the same from the top and from the
        // bottom, so one expectation serves both checks.
        const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
        ExpectRect(panel.ScreenRect(), screen);
        const auto rects = ui.Items<engine::RectDraw>();
        ASSERT_EQ(rects.size(), 1u);
        ExpectRect(rects[0].rect, screen);
        EXPECT_EQ(ui.rt.lastDrawList().entries()[0].layer, engine::DrawList::kCanvasLayerBase);
    }
}

TEST(UiCanvas, AnchoredElementKeepsItsCornerAndScalesByMatch) {
    struct Case {
        int width;
        int height;
        float match;
        float scale; // screen pixels per canvas unit, worked out by hand
    };
    // The first two cases have the reference size, where match must make no difference. The taller
    // and the smaller screens then separate the width ratio from the height ratio.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {1080, 1920, 1.0f, 1.0f},
        {1080, 2340, 0.0f, 1.0f},
        {1080, 2340, 1.0f, 2340.0f / 1920.0f},
        // Halfway in log space is the geometric mean of the two ratios, not their average.
        {1080, 2340, 0.5f, std::sqrt(1.0f * 2340.0f / 1920.0f)},
        {540, 1170, 0.0f, 0.5f},
        {540, 1170, 1.0f, 1170.0f / 1920.0f},
        {540, 1170, 0.5f, std::sqrt(0.5f * 1170.0f / 1920.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Ui ui(c.width, c.height);
        auto& canvas = ui.MakeCanvas(0, c.match);
        // A pause button in the top-right corner, 20 x 30 units in from it.
        auto& pause = ui.Element("Pause", canvas.gameObject(), {200, 100});
        // Both anchors sit in the corner, so sizeDelta is the plain size. The centre lies 120 left
        // of the corner and 80 below it; with half sizes of 100 and 50 that leaves gaps of 20 and
        // 30, and the bottom-left corner is at w - 220 and h - 130, both times the scale.
        pause.SetAnchors({1, 1}, {1, 1});
        pause.anchoredPosition = {-120, -80};
        pause.gameObject().AddComponent<engine::UIImage>();
        // A title bar across the top, 20 units in from each side: its pivot on the left end
        // makes anchoredPosition count from the left edge.
        auto& bar = ui.Element("Bar", canvas.gameObject(), {-40, 150});
        // The anchors span the full width, so the width is the canvas's plus sizeDelta.x, here 40
        // units less. Vertically they coincide, and 150 is the height itself: the top is 10 units
        // below the edge and the bottom 160.
        bar.SetAnchors({0, 1}, {1, 1});
        bar.pivot = {0, 1};
        bar.anchoredPosition = {20, -10};
        ui.rt.WakePending();
        ui.Step();

        const float s = c.scale;
        const float w = static_cast<float>(c.width);
        const float h = static_cast<float>(c.height);
        EXPECT_NEAR(canvas.scaleFactor(), s, 1e-4f);
        ExpectRect(pause.ScreenRect(), {w - 220 * s, h - 130 * s, 200 * s, 100 * s});
        ExpectRect(bar.ScreenRect(), {20 * s, h - 160 * s, w - 40 * s, 150 * s});
        // The bar has no image, so the pause button alone is drawn.
        const auto rects = ui.Items<engine::RectDraw>();
        ASSERT_EQ(rects.size(), 1u);
        // The draw list counts from the top: the corner gap stays 30 units below the top edge.
        ExpectRect(rects[0].rect, {w - 220 * s, 30 * s, 200 * s, 100 * s});
    }
}

TEST(UiCanvas, ScaleAndRotationCarryDownTheHierarchy) {
    Ui ui;
    auto& canvas = ui.MakeCanvas();
    // A popup inset by 100 units, popping in at half size, with a badge in its bottom-left corner.
    auto& popup = ui.Element("Popup", canvas.gameObject());
    popup.Stretch();
    // On a stretched element a negative size is an inset: 1080 - 200 = 880 wide and 1720 tall. At
    // half scale about the centre that is 440 x 860, starting at 540 - 220 = 320 and 960 - 430 =
    // 530.
    popup.sizeDelta = {-200, -200};
    popup.transform().localScale = {0.5f, 0.5f};
    auto& badge = ui.Element("Badge", popup.gameObject(), {100, 60});
    badge.SetAnchors({0, 0}, {0, 0});
    badge.pivot = {0, 0};
    // The offset is scaled by the popup as well as the size: 320 + 20 * 0.5 = 330 and 530 + 40 *
    // 0.5 = 550. No frame has run yet, so both rectangles must be worked out on request.
    badge.anchoredPosition = {20, 40};
    ExpectRect(popup.ScreenRect(), {320, 530, 440, 860});
    ExpectRect(badge.ScreenRect(), {330, 550, 50, 30});

    // Placing from a screen point lands the pivot there whatever the parent's scale.
    ASSERT_TRUE(badge.SetWorldPositionFromScreen({700, 1200}));
    ExpectRect(badge.ScreenRect(), {700, 1200, 50, 30});
    // The frame copies the layout to the transforms; it must also keep the position just set from
    // the screen point.
    ui.Step();
    // The transforms mirror the layout, so an element's world position reads as screen pixels.
    EXPECT_NEAR(badge.transform().position().x, 700.0f, 0.01f);
    EXPECT_NEAR(badge.transform().position().y, 1200.0f, 0.01f);
    ExpectRect(badge.ScreenRect(), {700, 1200, 50, 30});

    // Through the camera: 192 pixels per unit on a 1080 x 1920 screen with a half height of 5.
    ui.rt.CreateObject("Camera").AddComponent<engine::Camera>();
    // The camera has to be awake before the next element is placed through it.
    ui.rt.WakePending();
    auto& score = ui.Element("Score", canvas.gameObject(), {200, 80});
    ASSERT_TRUE(score.PlaceAtWorldPoint({1, 2, 0}));
    const Vector2 at = score.ScreenPosition();
    EXPECT_NEAR(at.x, 540.0f + 192.0f, 0.01f);
    EXPECT_NEAR(at.y, 960.0f + 384.0f, 0.01f);

    // A quarter turn: the box on screen stands upright, and touches follow the turned shape.
    auto& turned = ui.Element("Turned", canvas.gameObject(), {200, 100});
    // The box is 200 x 100 about {540, 960}. The first point lies 90 above the centre and would
    // miss the unturned box, which reaches up only 50; the second lies 90 to the right, where only
    // the unturned box would reach.
    turned.transform().localRotation = 90.0f;
    ExpectRect(turned.ScreenRect(), {490, 860, 100, 200});
    EXPECT_TRUE(turned.ContainsScreenPoint({540, 1050}));
    EXPECT_FALSE(turned.ContainsScreenPoint({630, 960}));
    // At an eighth of a turn the corners of the bounding box are no part of the shape.
    turned.transform().localRotation = 45.0f;
    // This point is {60, 60} from the centre, about 85 along the long axis, which reaches 100. The
    // next one is {90, 90} away, about 127 along it and so outside, although the bounding box
    // reaches about 106 each way and contains it.
    EXPECT_TRUE(turned.ContainsScreenPoint({600, 1020}));
    EXPECT_FALSE(turned.ContainsScreenPoint({630, 1050}));
    EXPECT_TRUE(turned.ScreenRect().Contains({630, 1050}));
}

TEST(UiCanvas, ImagesAndTextsDrawWithPictureFontAndScale) {
    Ui ui(540, 960); // half the reference: half a pixel per canvas unit
    ui.assets.files["UI/wide.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)";
    auto& canvas = ui.MakeCanvas();
    auto& frame = ui.Element("Frame", canvas.gameObject(), {300, 300});
    // Puts the middle of the bottom edge, not the centre of the frame, on the centre of the screen
    // at {270, 480}.
    frame.pivot = {0.5f, 0.0f};
    auto* picture = frame.gameObject().AddComponent<engine::UIImage>();
    picture->SetSprite("UI/wide");
    picture->preserveAspect = true;
    auto& turned = ui.Element("Turned", canvas.gameObject(), {200, 100});
    turned.transform().localRotation = 90.0f;
    turned.gameObject().AddComponent<engine::UIImage>()->SetSprite("UI/wide");
    // No such picture is among the assets, which must neither stop the frame nor disturb the
    // elements around it.
    auto& missing = ui.Element("Missing", canvas.gameObject());
    missing.gameObject().AddComponent<engine::UIImage>()->SetSprite("UI/nowhere");
    auto& label = ui.Element("Label", canvas.gameObject(), {400, 100});
    // The element's own scale comes on top of the canvas's 0.5, for the letters as well as the
    // box: 40 becomes 30 pixels and 400 x 100 becomes 300 x 75.
    label.transform().localScale = {1.5f, 1.5f};
    auto* text = label.gameObject().AddComponent<engine::UIText>();
    text->text = "Score";
    text->fontSize = 40;
    text->horizontal = engine::HorizontalAlign::Left;
    ui.rt.WakePending();
    ui.Step();

    const auto sprites = ui.Items<engine::SpriteDraw>();
    ASSERT_EQ(sprites.size(), 2u); // the missing picture draws nothing
    EXPECT_EQ(sprites[0].image, "UI/wide.svg");
    // 300 units square standing on y = 480 px; the 2:1 picture keeps to the bottom edge (pivot y = 0).
    ExpectRect(sprites[0].rect, {195, 960 - 480 - 75, 150, 75});
    // The turned picture keeps its own width and height; the renderer turns it about the centre.
    ExpectRect(sprites[1].rect, {220, 455, 100, 50});
    EXPECT_NEAR(sprites[1].rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(sprites[1].pivot.x, 0.5f, 1e-4f);
    EXPECT_NEAR(sprites[1].pivot.y, 0.5f, 1e-4f);

    const auto texts = ui.Items<engine::TextDraw>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Score");
    // The test sets no font, so this is the default one.
    EXPECT_EQ(texts[0].font, "Fonts/Comfortaa-Bold.ttf");
    EXPECT_NEAR(texts[0].pixelSize, 40 * 0.5f * 1.5f, 1e-3f);
    EXPECT_EQ(texts[0].horizontal, engine::HorizontalAlign::Left);
    ExpectRect(texts[0].rect, {270 - 150, 480 - 37.5f, 300, 75});
}

// Plays each row of touches on a fresh canvas and compares the clicks and whether the touch was
// claimed when it began. The two are independent: a press can belong to the UI without leading to
// a click.
TEST(UiCanvas, ButtonClicksOnlyForATouchThatBeginsAndEndsOnIt) {
    using Tweak = std::function<void(engine::UIButton&)>;
    struct Case {
        const char* name;
        std::vector<std::pair<Input::RawKind, Vector2>> touches;
        Tweak before;    // before the first touch
        Tweak whileHeld; // after the first touch's frame
        int clicks;
        // Judged in the frame of the first touch, so closing or disabling the button later can
        // take away the click but not the claim.
        bool claimed;
    };
    using K = Input::RawKind;
    const Vector2 on{540, 960};
    // The button covers x from 390 to 690 and y from 885 to 1035, so this point is 5 pixels inside
    // both edges.
    const Vector2 edge{685, 1030}; // inside the 300 x 150 button, near its corner
    const Vector2 off{540, 1400};
    // Relies on the hierarchy built below, where the button's direct parent is the panel that
    // carries the group.
    auto group = [](engine::UIButton& b) { return b.transform().parent()->gameObject().GetComponent<engine::CanvasGroup>(); };
    const Case cases[] = {
        {"tap", {{K::Down, on}, {K::Up, on}}, {}, {}, 1, true},
        {"tap near the corner", {{K::Down, edge}, {K::Up, edge}}, {}, {}, 1, true},
        {"ends off", {{K::Down, on}, {K::Move, off}, {K::Up, off}}, {}, {}, 0, true},
        {"slides off and back", {{K::Down, on}, {K::Move, off}, {K::Move, on}, {K::Up, on}}, {}, {}, 1, true},
        {"begins off", {{K::Down, off}, {K::Move, on}, {K::Up, on}}, {}, {}, 0, false},
        {"cancelled", {{K::Down, on}, {K::Cancel, on}}, {}, {}, 0, true},
        // Its picture still covers the world below, so the touch is claimed without a click.
        {"not interactable", {{K::Down, on}, {K::Up, on}}, [](engine::UIButton& b) { b.interactable = false; }, {}, 0, true},
        {"inactive", {{K::Down, on}, {K::Up, on}}, [](engine::UIButton& b) { b.gameObject().SetActive(false); }, {}, 0, false},
        {"inactive parent", {{K::Down, on}, {K::Up, on}},
         [](engine::UIButton& b) { b.transform().parent()->gameObject().SetActive(false); }, {}, 0, false},
        {"group not interactable", {{K::Down, on}, {K::Up, on}},
         [group](engine::UIButton& b) { group(b)->interactable = false; }, {}, 0, true},
        {"group lets touches through", {{K::Down, on}, {K::Up, on}},
         [group](engine::UIButton& b) { group(b)->blocksRaycasts = false; }, {}, 0, false},
        {"closed while held", {{K::Down, on}, {K::Up, on}}, {}, [](engine::UIButton& b) { b.gameObject().SetActive(false); }, 0, true},
        {"made uninteractable while held", {{K::Down, on}, {K::Up, on}}, {},
         [](engine::UIButton& b) { b.interactable = false; }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own runtime, so no claim, held finger or switched-off object carries
        // over to the next.
        Ui ui;
        auto& probe = ui.rt.System<TouchProbe>();
        auto& canvas = ui.MakeCanvas();
        auto& panel = ui.Element("Panel", canvas.gameObject());
        panel.Stretch();
        panel.gameObject().AddComponent<engine::CanvasGroup>();
        int clicks = 0;
        auto& button = ui.Button(panel.gameObject(), clicks);
        // Lays everything out once before the tweak, so a change has to take effect on a button
        // that is already live.
        ui.Step();
        if (c.before) c.before(button);
        for (std::size_t i = 0; i < c.touches.size(); ++i) {
            ui.Touch(c.touches[i].first, c.touches[i].second);
            // Comes after the frame that handled the press and before the release is queued.
            if (i == 0 && c.whileHeld) c.whileHeld(button);
        }
        // Leaves time for a late or repeated click to show up in the count.
        ui.Step(5);
        EXPECT_EQ(clicks, c.clicks);
        // Each row has a single Down, so there must be exactly one entry; the assertion also
        // guards the index below.
        ASSERT_EQ(probe.beganClaimed.size(), 1u);
        EXPECT_EQ(probe.beganClaimed[0], c.claimed);
    }
}

// Puts two possible targets, or a target and an obstacle, under one tap and checks who gets it.
// Each build function makes its own canvases and wires its buttons to counters a and b, so the
// same tap can serve all cases.
TEST(UiCanvas, TopmostTargetTakesTheTouch) {
    struct Clicks {
        int a = 0;
        int b = 0;
    };
    struct Case {
        const char* name;
        std::function<void(Ui&, Clicks&)> build;
        int clicksA;
        int clicksB;
        bool claimed;
    };
    const Case cases[] = {
        {"later sibling is on top",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             ui.Button(canvas.gameObject(), n.a);
             // Spans x from 450 to 750 and the first button 390 to 690, so the tap at 560 lies on
             // both.
             ui.Button(canvas.gameObject(), n.b, {600, 960});
         },
         0, 1, true},
        {"hierarchy order, not creation order",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             auto& first = ui.Button(canvas.gameObject(), n.a);
             ui.Button(canvas.gameObject(), n.b, {600, 960});
             // Moves the older button behind its sibling in the order, which puts it on top
             // although it was created first.
             first.transform().SetAsLastSibling();
         },
         1, 0, true},
        {"higher canvas order wins over a later canvas",
         [](Ui& ui, Clicks& n) {
             // The canvas with the higher order is made first, so creation order alone would give
             // the tap to the other button.
             ui.Button(ui.MakeCanvas(5).gameObject(), n.a);
             ui.Button(ui.MakeCanvas(0).gameObject(), n.b);
         },
         1, 0, true},
        {"an overlapping panel blocks the button",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             ui.Button(canvas.gameObject(), n.a);
             auto& panel = ui.Element("Panel", canvas.gameObject());
             panel.Stretch();
             // The panel can't be seen but still stops the touch: hits depend on the raycast flag,
             // not on the colour.
             panel.gameObject().AddComponent<engine::UIImage>()->color = engine::Color::Clear();
         },
         0, 0, true},
        {"a panel that is no raycast target lets it through",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             ui.Button(canvas.gameObject(), n.a);
             auto& panel = ui.Element("Panel", canvas.gameObject());
             panel.Stretch();
             panel.gameObject().AddComponent<engine::UIImage>()->raycastTarget = false;
         },
         1, 0, true},
        {"the icon on a button passes its touch up to it",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             auto& button = ui.Button(canvas.gameObject(), n.a);
             // The icon covers 500 to 580 across and lies above the button's picture, so it is hit
             // first; having no button itself, it must leave the click to its parent.
             ui.Element("Icon", button.gameObject(), {80, 80}).gameObject().AddComponent<engine::UIImage>();
         },
         1, 0, true},
        {"an uninteractable button on top is skipped",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             ui.Button(canvas.gameObject(), n.a);
             auto& top = ui.Button(canvas.gameObject(), n.b);
             top.interactable = false;
             // Needed as well as the line above: a button that is not interactable still claims
             // touches through its picture, and would keep the tap from the button below.
             top.gameObject().GetComponent<engine::UIImage>()->raycastTarget = false;
         },
         1, 0, true},
        {"a finger claimed before the canvas is left alone",
         [](Ui& ui, Clicks& n) {
             // The claim the probe sees here is this system's, not the canvas's.
             ui.rt.System<EarlyClaimer>();
             ui.Button(ui.MakeCanvas().gameObject(), n.a);
         },
         0, 0, true},
        {"panels claim nothing when the canvas is told so",
         [](Ui& ui, Clicks& n) {
             auto& canvas = ui.MakeCanvas();
             // Far away from the tap, so the panel is the only thing under the finger and nothing
             // else can claim it.
             ui.Button(canvas.gameObject(), n.a, {100, 100});
             auto& panel = ui.Element("Panel", canvas.gameObject());
             panel.Stretch();
             panel.gameObject().AddComponent<engine::UIImage>();
             ui.rt.System<engine::CanvasSystem>().graphicsBlockTouches = false;
         },
         0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        auto& probe = ui.rt.System<TouchProbe>();
        Clicks clicks;
        c.build(ui, clicks);
        ui.Step();
        // This point is on the buttons at the default centre, on the one moved to 600 and on the
        // small icon.
        ui.Tap({560, 960});
        ui.Step(3);
        EXPECT_EQ(clicks.a, c.clicksA);
        EXPECT_EQ(clicks.b, c.clicksB);
        ASSERT_EQ(probe.beganClaimed.size(), 1u);
        EXPECT_EQ(probe.beganClaimed[0], c.claimed);
    }
}

// Follows the look of one button through press, slide-off, a transition of None and disabling,
// always reading it from the draw list of the frame that handled the change.
TEST(UiCanvas, ButtonShowsHeldAndDisabledLooks) {
    Ui ui;
    auto& canvas = ui.MakeCanvas();
    int clicks = 0;
    auto& button = ui.Button(canvas.gameObject(), clicks);
    auto& label = ui.Element("Label", button.gameObject(), {200, 100});
    label.gameObject().AddComponent<engine::UIText>()->text = "Play";
    ui.rt.WakePending();
    ui.Step();
    // The button is centred on the screen, so this rectangle is the same counted from the top or
    // the bottom.
    const Rect normal{390, 885, 300, 150};
    ExpectRect(ui.Items<engine::RectDraw>().at(0).rect, normal);

    ui.Touch(Input::RawKind::Down, {540, 960});
    EXPECT_TRUE(button.held());
    // Shrunk about its centre, label and all.
    ExpectRect(ui.Items<engine::RectDraw>().at(0).rect, {540 - 138, 960 - 69, 276, 138});
    // The picture shrinks from 300 to 276, a factor of 0.92, and the label inside has to follow:
    // 200 * 0.92 = 184.
    EXPECT_NEAR(ui.Items<engine::TextDraw>().at(0).rect.width, 184.0f, 0.01f);
    ui.Touch(Input::RawKind::Move, {540, 1500});
    EXPECT_FALSE(button.held()); // off the button it no longer looks pressed
    ExpectRect(ui.Items<engine::RectDraw>().at(0).rect, normal);
    ui.Touch(Input::RawKind::Up, {540, 1500});

    // Switches off the held look only; the press that follows still has to count as a click.
    button.transition = engine::UIButton::Transition::None;
    ui.Touch(Input::RawKind::Down, {540, 960});
    ExpectRect(ui.Items<engine::RectDraw>().at(0).rect, normal);
    ui.Touch(Input::RawKind::Up, {540, 960});
    // The first touch ended away from the button, so only the second one counts.
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    ui.Step();
    // Picture and label are both compared with the same dimmed white, which shows that the tint
    // reaches the button's children too.
    const engine::Color dimmed = engine::Color::White() * button.disabledTint;
    EXPECT_EQ(ui.Items<engine::RectDraw>().at(0).color, dimmed);
    EXPECT_EQ(ui.Items<engine::TextDraw>().at(0).color, dimmed);
}

TEST(UiCanvas, CanvasGroupFadeEndsOnTimeOnItsClock) {
    struct Case {
        const char* name;
        bool unscaled;
        float timeScale;
        // Half a second is 30 frames at normal speed and 60 when game time runs at half speed.
        int framesToEnd; // 0: never ends
    };
    const Case cases[] = {
        {"game time", false, 1.0f, 30},
        {"game time in slow motion", false, 0.5f, 60},
        {"game time while frozen", false, 0.0f, 0},
        {"real time while frozen", true, 0.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        auto& canvas = ui.MakeCanvas();
        auto& panel = ui.Element("Panel", canvas.gameObject());
        panel.Stretch();
        auto* group = panel.gameObject().AddComponent<engine::CanvasGroup>();
        auto& child = ui.Element("Child", panel.gameObject());
        child.gameObject().AddComponent<engine::UIImage>()->color = engine::Color(1, 1, 1, 0.5f);
        ui.rt.WakePending();
        ui.Step();
        // Set after the first frame and before the fade starts, so the whole fade runs at this
        // speed.
        ui.rt.time().timeScale = c.timeScale;
        int done = 0;
        group->FadeTo(0.2f, 0.5f, c.unscaled, [&done] { ++done; });

        // For the fade that never ends, 30 frames are enough for one on real time to have
        // finished.
        const int halfway = c.framesToEnd ? c.framesToEnd / 2 : 30;
        ui.Step(halfway);
        // Halfway from 1 to 0.2 is 0.6, times the child's own 0.5.
        const float expectedHalf = c.framesToEnd ? 0.3f : 0.5f;
        EXPECT_NEAR(ui.Items<engine::RectDraw>().at(0).color.a, expectedHalf, 1e-3f);
        if (c.framesToEnd) {
            // Stops one frame short of the end: 30 - 15 - 1 = 14 more frames make 29. The single
            // step after it must then finish the fade, so being a frame early or late fails.
            ui.Step(c.framesToEnd - halfway - 1);
            EXPECT_EQ(done, 0);
            EXPECT_TRUE(group->fading());
            ui.Step();
            EXPECT_EQ(done, 1);
            // Compared exactly: the fade has to land on its target and not merely come close
            // through added-up steps.
            EXPECT_EQ(group->alpha, 0.2f);
            EXPECT_NEAR(ui.Items<engine::RectDraw>().at(0).color.a, 0.1f, 1e-6f);
        }
        // Long enough to show a second call of the callback, or a frozen fade that moves after
        // all.
        ui.Step(60);
        EXPECT_EQ(done, c.framesToEnd ? 1 : 0);
    }
}

// Nests two groups above one image, with a sibling outside both, to show that alpha builds up
// along a branch and stays within it.
TEST(UiCanvas, CanvasGroupsMultiplyAndHideTheirBranch) {
    Ui ui;
    auto& canvas = ui.MakeCanvas();
    auto& outer = ui.Element("Outer", canvas.gameObject());
    outer.gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto& inner = ui.Element("Inner", outer.gameObject());
    auto* innerGroup = inner.gameObject().AddComponent<engine::CanvasGroup>();
    innerGroup->alpha = 0.5f;
    auto& leaf = ui.Element("Leaf", inner.gameObject());
    leaf.gameObject().AddComponent<engine::UIImage>()->color = engine::Color(1, 0, 0, 0.8f);
    auto& sibling = ui.Element("Sibling", canvas.gameObject());
    sibling.gameObject().AddComponent<engine::UIImage>();
    ui.rt.WakePending();
    ui.Step();
    auto rects = ui.Items<engine::RectDraw>();
    ASSERT_EQ(rects.size(), 2u);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(rects[0].color.a, 0.2f, 1e-6f);
    EXPECT_EQ(rects[1].color.a, 1.0f);

    int done = 0;
    // A quarter of a second is 15 frames, so the steps below run exactly to the end of the fade.
    innerGroup->FadeTo(0.0f, 0.25f, false, [&done] { ++done; });
    ui.Step(15);
    EXPECT_EQ(done, 1);
    rects = ui.Items<engine::RectDraw>();
    ASSERT_EQ(rects.size(), 1u); // the faded branch is gone, its sibling stays
    EXPECT_EQ(rects[0].color.a, 1.0f);
}

TEST(UiCanvas, DrawOrderFollowsHierarchyThenCanvasOrder) {
    Ui ui;
    // Returns the object, so that a label can serve as the parent of further labels.
    auto label = [&ui](engine::GameObject& parent, const char* name) -> engine::GameObject& {
        auto& r = ui.Element(name, parent);
        r.gameObject().AddComponent<engine::UIText>()->text = name;
        ui.rt.WakePending();
        return r.gameObject();
    };
    // Made first but with the higher order, so it must be drawn after the canvas created below.
    auto& front = ui.MakeCanvas(3);
    label(front.gameObject(), "front");
    auto& back = ui.MakeCanvas(-1);
    auto& a = label(back.gameObject(), "a");
    auto& b = label(back.gameObject(), "b");
    label(back.gameObject(), "c");
    label(a, "a1");
    auto& hidden = label(b, "hidden");
    label(hidden, "hidden child");
    hidden.SetActive(false);
    // Takes its child a1 along, so the pair ends up behind c.
    a.transform.SetAsLastSibling();
    ui.Step();

    std::vector<std::string> order;
    std::vector<int> layers;
    for (const auto& e : ui.rt.lastDrawList().entries()) {
        // Throws if an entry is not a text, which fails the test; the labels are the only things
        // here that draw.
        order.push_back(std::get<engine::TextDraw>(e.item).text);
        layers.push_back(e.layer);
    }
    const int base = engine::DrawList::kCanvasLayerBase;
    // A parent comes before its children and a whole branch before the next sibling, so a1 follows
    // a directly. The inactive label is missing together with its child, though the child was
    // never switched off itself.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "a1", "front"}));
    // The layer is the base plus the canvas's sorting order, so a negative order lies below the
    // base.
    EXPECT_EQ(layers, (std::vector<int>{base - 1, base - 1, base - 1, base - 1, base + 3}));

    back.gameObject().SetActive(false);
    ui.Step();
    ASSERT_EQ(ui.rt.lastDrawList().entries().size(), 1u);
    EXPECT_EQ(std::get<engine::TextDraw>(ui.rt.lastDrawList().entries()[0].item).text, "front");
}

// Destroys a button while a finger holds it and a group in the middle of its fade, then lets the
// frames run on in which either would have called back.
TEST(UiCanvas, DestroyedElementsAreForgotten) {
    Ui ui;
    auto& canvas = ui.MakeCanvas();
    int clicks = 0;
    auto& button = ui.Button(canvas.gameObject(), clicks);
    auto& panel = ui.Element("Panel", canvas.gameObject(), {10, 10});
    panel.anchoredPosition = {-400, -800}; // clear of the button, which it would otherwise cover
    auto* group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    panel.gameObject().AddComponent<engine::UIImage>();
    ui.rt.WakePending();
    ui.Step();
    int faded = 0;
    // Lasts about six frames. The press below takes one, so the fade is still running when the
    // panel is destroyed.
    group->FadeTo(0.0f, 0.1f, false, [&faded] { ++faded; });

    ui.Touch(Input::RawKind::Down, {540, 960});
    // Makes sure that the press is really held; otherwise the release after the destruction would
    // prove nothing.
    ASSERT_TRUE(button.held());
    button.gameObject().Destroy();
    panel.gameObject().Destroy();
    // After this frame the references to the button, the panel and the group must not be used
    // again; the checks below read only counters and the draw list.
    ui.Step();
    // The finger lifts where the button was, so a canvas still remembering it would click here.
    ui.Touch(Input::RawKind::Up, {540, 960});
    ui.Step(20);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(faded, 0);
    EXPECT_TRUE(ui.rt.lastDrawList().entries().empty());

    // The canvas itself can go too, and a new one takes its place.
    canvas.gameObject().Destroy();
    ui.Step();
    int again = 0;
    // Built with its own counter once the old canvas is gone, so the click shows that the new one
    // receives touches.
    ui.Button(ui.MakeCanvas().gameObject(), again);
    ui.Step();
    ui.Tap({540, 960});
    EXPECT_EQ(again, 1);
}

} // namespace
