/*
 * Builds a small playable scene in code: pieces drop from above on a timer or at a button press, a
 * tap bursts one, and a bin counts those that fall into it. BuildDemo reads the texts and settings
 * once, creates the objects and wires them together. From then on the components work by
 * themselves: the dropper makes tagged pieces, the physics trigger hands them to the bin, and the
 * bin writes its count into the label it was given. The piece tag, the label and the handle to the
 * dropper are what link them.
 */
#include "app/demo/demo_screen.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"
#include "services/sound_manager.h"
#include "services/sound_manager_prefab.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

using namespace engine;

/// Starts the menu music once the sound service has read the player's sound setting.
class DemoMusic : public Component {
public:
    void Start() override {
        if (SoundManager::instance) SoundManager::instance->PlayMenuMusic();
    }
};

struct DemoTexts {
    std::string title = "Binwhirl";
    std::string subtitle;
    std::string button = "Drop";
    std::string caughtLabel = "in the bin: ";
    float dropEverySeconds = 1.4f;
    std::vector<std::string> pieces{"Demo/bottle"};
};

// Falls back step by step: a document that cannot be loaded is logged and leaves the defaults,
// text that is not a JSON object leaves them without a log line, and in a good document each
// missing key keeps its own default.
DemoTexts ReadTexts(Runtime& rt) {
    DemoTexts texts;
    std::string error;
    auto text = rt.resources().LoadText(kDemoDocument, &error);
    if (!text) {
        Log::Warning(error);
        return texts;
    }
    // The last argument turns exceptions off: malformed JSON comes back as a discarded value,
    // which the is_object() test below turns away.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return texts;
    texts.title = doc.value("title", texts.title);
    texts.subtitle = doc.value("subtitle", texts.subtitle);
    texts.button = doc.value("button", texts.button);
    texts.caughtLabel = doc.value("caughtLabel", texts.caughtLabel);
    texts.dropEverySeconds = doc.value("dropEverySeconds", texts.dropEverySeconds);
    if (doc.contains("pieces") && doc["pieces"].is_array() && !doc["pieces"].empty()) {
        // The default picture goes only when a non-empty list is there to replace it; entries that
        // are not strings are skipped.
        texts.pieces.clear();
        for (const auto& p : doc["pieces"]) {
            if (p.is_string()) texts.pieces.push_back(p.get<std::string>());
        }
    }
    return texts;
}

/// Drifts sideways and wraps around the screen.
class Drift : public Component {
public:
    float speed = 0.4f;
    float wrapAt = 4.5f;
    void Update() override {
        Vector3 p = transform().localPosition;
        p.x += speed * time().deltaTime;
        // Past the right edge it starts again at the left one: at 0.4 units a second, the 9 units
        // from -4.5 to 4.5 take 22.5 seconds. Only the right edge is tested, so speed has to be
        // positive.
        if (p.x > wrapAt) p.x = -wrapAt;
        transform().localPosition = p;
    }
};

/// A falling piece: a tap bursts it.
class DemoPiece : public Component {
public:
    void OnTapped() override {
        // The burst is an object of its own because the piece is destroyed at the end of this
        // call, and particles attached to it would go with it.
        auto& burst = runtime().CreateObject("Burst");
        burst.transform.SetPosition(transform().position());
        auto* particles = burst.AddComponent<ParticleSystem>();
        particles->burstCount = 24;
        particles->loop = false;
        particles->duration = 0.1f;
        particles->lifetime = {0.4f, 0.8f};
        particles->startSpeed = {2.0f, 4.5f};
        particles->spread = 360.0f;
        particles->gravity = 3.0f;
        particles->rotationSpeed = {-360.0f, 360.0f};
        particles->sprites = {"Demo/spark"};
        particles->sortingOrder = 20;
        particles->startSize = 0.3f;
        particles->endSize = 0.02f;
        particles->startColor = Color::FromHex(0x9BE37B);
        particles->endColor = Color::FromHex(0xFFFFFF, 0.0f);
        // The burst cleans up after itself: it does not loop, and with 0.1 seconds of emission and
        // lifetimes up to 0.8 it is over after about 0.9.
        particles->stopAction = ParticleStopAction::Destroy;
        runtime().WakePending();
        gameObject().Destroy();
    }
};

/// Counts what falls into it and shows the count.
class DemoBin : public Component {
public:
    ComponentHandle<UIText> label;
    std::string caughtLabel;
    int caught = 0;
    void OnTriggerEnter(Collider& other) override {
        // A piece already marked for destruction, by a tap or by an earlier catch, may still touch
        // the trigger; leaving it out keeps it from being counted.
        if (other.gameObject().tag != "DemoPiece" || other.gameObject().destroyRequested()) return;
        ++caught;
        other.gameObject().Destroy();
        if (auto* l = label.get()) l->text = caughtLabel + std::to_string(caught);
    }
};

/// Drops a piece now and then, and whenever asked.
class DemoDropper : public Component {
public:
    DemoTexts texts;
    void Start() override { StartRoutine(DropForever()); }
    Routine DropForever() {
        for (;;) {
            // The wait comes first, so the first timed piece falls after one full interval. Drops
            // from the button do not reset this timer.
            co_await WaitSeconds{texts.dropEverySeconds};
            Drop();
        }
    }
    void Drop() {
        auto& piece = runtime().CreateObject("Piece");
        // DemoBin counts only objects with this tag, so the two strings must match.
        piece.tag = "DemoPiece";
        // Even the outermost piece reaches the bin when it falls straight: at x 1.6 with radius
        // 0.45 its inner edge is at 1.15, inside the mouth's half width of 1.2.
        piece.transform.SetPosition({random().Range(-1.6f, 1.6f), 5.2f, 0.0f});
        piece.transform.localRotation = random().Range(-30.0f, 30.0f);
        auto* sprite = piece.AddComponent<SpriteRenderer>();
        // The list's size is passed as the upper bound, so this relies on the integer Range
        // leaving that bound out.
        sprite->SetSprite(texts.pieces[static_cast<std::size_t>(random().Range(0, static_cast<int>(texts.pieces.size())))], 160.0f);
        // Between the ground (-1) and the bin (10), so a piece passes in front of the ground but
        // disappears behind the bin's picture; the burst, at 20, is drawn over them all.
        sprite->sortingOrder = 5;
        auto* body = piece.AddComponent<Rigidbody2D>();
        body->gravityScale = 0.35f;
        auto* collider = piece.AddComponent<CircleCollider2D>();
        collider->radius = 0.45f;
        piece.AddComponent<DemoPiece>();
        runtime().WakePending();
    }
};

GameObject& Sprite(Runtime& rt, const char* name, const char* picture, Vector3 at, float pixelsPerUnit, int order) {
    auto& o = rt.CreateObject(name);
    o.transform.localPosition = at;
    auto* s = o.AddComponent<SpriteRenderer>();
    s->SetSprite(picture, pixelsPerUnit);
    s->sortingOrder = order;
    return o;
}

UIText* Text(Runtime& rt, Transform& canvas, const char* name, const std::string& value, Vector2 anchor,
             Vector2 position, Vector2 size, float fontSize, Color color) {
    auto& o = rt.CreateObject(name, &canvas);
    auto* rect = o.AddComponent<RectTransform>();
    // Both anchors are the same point, so the box does not stretch with its parent and sizeDelta
    // is its plain size.
    rect->SetAnchors(anchor, anchor);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    auto* text = o.AddComponent<UIText>();
    text->text = value;
    text->fontSize = fontSize;
    text->color = color;
    return text;
}

void BuildDemo(Runtime& rt) {
    const DemoTexts texts = ReadTexts(rt);
    // The sound service of the run, as the real start-up screen makes it; persistent, so made once.
    if (!SoundManager::instance) rt.Instantiate(kSoundManagerPrefab);
    rt.CreateObject("DemoMusic").AddComponent<DemoMusic>();

    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto* camera = cameraObject.AddComponent<Camera>();
    camera->orthographicSize = 6.0f;
    camera->backgroundColor = Color::FromHex(0x8FD3F4);

    auto& cloud = Sprite(rt, "Cloud", "Demo/cloud", {-1.0f, 1.2f, 0.0f}, 110.0f, -5);
    cloud.AddComponent<Drift>();
    Sprite(rt, "Cloud2", "Demo/cloud", {2.5f, 2.6f, 0.0f}, 170.0f, -6).AddComponent<Drift>()->speed = 0.25f;

    auto& ground = Sprite(rt, "Ground", "Demo/ground", {0.0f, -5.6f, 0.0f}, 100.0f, -1);
    auto* groundBox = ground.AddComponent<BoxCollider2D>();
    groundBox->size = {12.0f, 1.6f};

    auto& bin = Sprite(rt, "Bin", "Demo/bin_green", {0.0f, -3.15f, 0.0f}, 80.0f, 10);
    bin.tag = "DemoBin";
    auto* mouth = bin.AddComponent<BoxCollider2D>();
    // A trigger lets the piece fall in and reports it to DemoBin; the ground's box is left solid.
    mouth->isTrigger = true;
    mouth->size = {2.4f, 2.6f};
    auto* binCounter = bin.AddComponent<DemoBin>();
    binCounter->caughtLabel = texts.caughtLabel;

    auto& canvasObject = rt.CreateObject("Canvas");
    auto* canvas = canvasObject.AddComponent<Canvas>();
    canvas->referenceResolution = {1080.0f, 1920.0f};
    canvas->matchWidthOrHeight = 0.5f;
    Text(rt, canvasObject.transform, "Title", texts.title, {0.5f, 1.0f}, {0.0f, -170.0f}, {900.0f, 160.0f}, 120.0f,
         Color::FromHex(0xFFFFFF));
    Text(rt, canvasObject.transform, "Subtitle", texts.subtitle, {0.5f, 1.0f}, {0.0f, -290.0f}, {900.0f, 80.0f}, 40.0f,
         Color::FromHex(0x1F4E79));
    // The bin is made before the canvas, so its label can be joined to it only here. The starting
    // text has the same form DemoBin writes later, label then number.
    binCounter->label = Text(rt, canvasObject.transform, "Counter", texts.caughtLabel + "0", {0.5f, 1.0f},
                             {0.0f, -380.0f}, {900.0f, 80.0f}, 52.0f, Color::FromHex(0x2E7D32));

    auto& dropper = rt.CreateObject("Dropper");
    auto* drops = dropper.AddComponent<DemoDropper>();
    // The dropper keeps its own copy, as the local texts end with this function while the drops go
    // on.
    drops->texts = texts;

    auto& buttonObject = rt.CreateObject("DropButton", &canvasObject.transform);
    auto* buttonRect = buttonObject.AddComponent<RectTransform>();
    buttonRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    buttonRect->anchoredPosition = {0.0f, 110.0f};
    buttonRect->sizeDelta = {400.0f, 140.0f};
    buttonObject.AddComponent<UIImage>()->SetSprite("Demo/button");
    auto* button = buttonObject.AddComponent<UIButton>();
    // The click handler outlives this function, so it holds a handle and asks it for the dropper
    // at each press instead of keeping a bare pointer.
    ComponentHandle<DemoDropper> dropHandle = drops;
    button->onClick = [dropHandle] {
        if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
        if (auto* d = dropHandle.get()) d->Drop();
        // Kept across runs, so that a restart can be seen to keep what was stored.
        platform::PreferenceStore& prefs = StoredPreferences::Store();
        // Counts presses of the button, not pieces: timed drops leave the stored number alone.
        prefs.SetInt(kDemoDropsPreference, prefs.GetInt(kDemoDropsPreference) + 1);
    };
    Text(rt, buttonObject.transform, "DropLabel", texts.button, {0.5f, 0.5f}, {0.0f, 6.0f}, {380.0f, 120.0f}, 64.0f,
         Color::FromHex(0xFFFFFF));
}

} // namespace

// Nothing is built here; BuildDemo is only handed to the runtime under the screen's name and
// number.
void RegisterDemoScreen(Runtime& runtime) { runtime.RegisterScreen(kDemoScreen, kDemoScreenNumber, BuildDemo); }

} // namespace app
