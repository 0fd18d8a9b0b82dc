// The wardrobe's opening, its strip and the swipes that move it. What an item shows, the section
// tabs and the strip's pictures are in create_profile_items.cpp; using, buying, sharing and closing
// in create_profile_actions.cpp.
#include "catalogue/create_profile.h"

#include "catalogue/catalogue_loader.h"
#include "core/const_vars.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"

#include <cmath>

namespace {

engine::RectTransform* RectOf(const engine::ObjectHandle& handle) {
    engine::GameObject* object = handle.get();
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

float Lerp(float from, float to, float t) {
    if (t > 1.0f) t = 1.0f;
    return from + (to - from) * t;
}

} // namespace

// ---- Opening ------------------------------------------------------------------------------------------

void CreateProfile::Awake() {
    isMuted = PlayerState::IsSoundMuted();
    if (!sfx) sfx = gameObject().GetComponent<engine::AudioSource>();

    if (const auto* window = RectOf(cartoonWindow)) wide = window->sizeDelta.x;
    CatalogueLoader::readCostumeFile(kCostumesDocument, costumeList, [this](bool) {
        BuildStrip();
        canUpdate = true;
    });

    if (const auto* rect = RectOf(buyButton)) buyButtonPlace_ = rect->anchoredPosition;

    if (ConstVars::ScaleFactor() < ConstVars::longScreenAspect) {
        for (const engine::ObjectHandle* frame : {&costumeButton, &worldButton, &powerupButton}) {
            if (auto* rect = RectOf(*frame)) rect->anchoredPosition.y -= kLongScreenTabDrop;
        }
    }

    SetActive(descriptionPanel, false);
    SetActive(buyWithCoinsButton, false);
    SetThrowerMayOpen(false);
    SetButtonScale(costumes);
    ShowMainButton(useButtonSprite, "use");

    PlaceStrip(0.0f);
    scrollToSavedIndex();
}

void CreateProfile::scrollToSavedIndex() {
    const int saved = StoredPreferences::Store().GetInt(selectedCostumeIndexKey);
    if (saved <= 0) {
        // The default costume: item 1, which the opening has already laid out.
        SetActive(shareButton, true);
        updateTextButtonWithIndex(1);
        return;
    }
    for (int step = 0; step < saved; ++step) {
        dragAmount = kOpeningStepDrag;
        screenPosition = lastScreenPosition + PixelsToCanvas(kOpeningStepDrag);
        canSwipe = true;
        processInput(kOpeningStepDrag);
    }
}

// ---- Every frame ----------------------------------------------------------------------------------------

void CreateProfile::Update() {
    // The overlay also opens over a stopped game, so its motion runs on real time.
    const float dt = time().unscaledDeltaTime;
    lerpTimer += dt;
    if (lerpTimer < kLerpSeconds) {
        lastScreenPosition = Lerp(lastScreenPosition, -lerpPage, 3.0f * lerpTimer);
        screenPosition = lastScreenPosition;
    }

    // The frame a finger comes up still counts: its last move may arrive with the release.
    if (const engine::Touch* touch = ReadTouch(); touch && canSwipe) {
        dragAmount = touch->position.x - mousePositionStartX;
        screenPosition = lastScreenPosition + PixelsToCanvas(dragAmount);
    }

    if (canUpdate) {
        processInput(dragAmount);
        PlaceStrip(dt);
    }

    if (input().backPressed() && !gameObject().destroyRequested()) backButtonPressed();
}

const engine::Touch* CreateProfile::ReadTouch() {
    releasedThisFrame_ = false;
    const engine::Touch* followed = nullptr;
    for (const engine::Touch& touch : input().touches()) {
        if (touch.phase == engine::TouchPhase::Began && fingerId_ < 0) {
            fingerId_ = touch.fingerId;
            canSwipe = true;
            mousePositionStartX = touch.position.x;
        }
        if (touch.fingerId != fingerId_) continue;
        followed = &touch;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) {
            releasedThisFrame_ = true;
        }
    }
    // A finger the frame no longer lists has gone without an end (a lost window).
    if (!followed) {
        releasedThisFrame_ = fingerId_ >= 0;
    }
    if (releasedThisFrame_) fingerId_ = -1;
    return followed;
}

// ---- The input step -------------------------------------------------------------------------------------

void CreateProfile::processInput(float drag) {
    const float d = std::fabs(drag);
    if (d > swipeThrustHold && canSwipe) {
        // Taken while the finger is still down; the rest of this touch moves nothing.
        canSwipe = false;
        lastScreenPosition = screenPosition;
        OnSwipeComplete(drag);
    }
    if (releasedThisFrame_ && d < swipeThrustHold) {
        // Eases back from where the finger let go rather than jumping to the page.
        lastScreenPosition = screenPosition;
        lerpTimer = 0.0f;
        dragAmount = 0.0f;
    }
    if (releasedThisFrame_) canSwipe = false;
}

void CreateProfile::OnSwipeComplete(float drag) {
    const int pictures = static_cast<int>(images.size());
    if (drag < 0.0f) {
        if (index < pictures) ++index;
    } else if (index > 1) {
        --index;
    }
    lerpTimer = 0.0f;
    lerpPage = PageOffset(index);
    ShowItem(index);
}

void CreateProfile::PlaceStrip(float dt) {
    const float pitch = wide + spaceBetweenProfileImages;
    const float blend = dt > 0.0f ? 5.0f * dt : 0.0f;
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::GameObject* picture = images[i].get();
        if (!picture) continue;
        if (auto* rect = picture->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition = {screenPosition + pitch * static_cast<float>(i), 0.0f};
        }
        const engine::Vector2 target = static_cast<int>(i) == index - 1 ? bigScale : smallScale;
        engine::Vector2& scale = picture->transform.localScale;
        // The first placement sets the scale outright, so the strip does not grow in when it opens.
        const float t = blend > 1.0f ? 1.0f : blend;
        scale = blend > 0.0f ? engine::Vector2{Lerp(scale.x, target.x, t), Lerp(scale.y, target.y, t)} : target;
    }
}

float CreateProfile::PixelsToCanvas(float pixels) const {
    const auto* rect = RectOf(scrollWindow);
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return scale > 0.0f ? pixels / scale : pixels;
}

// ---- Small helpers ---------------------------------------------------------------------------------------

void CreateProfile::SetActive(const engine::ObjectHandle& object, bool active) const {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void CreateProfile::SetText(const engine::ComponentHandle<engine::UIText>& text, const std::string& value) const {
    if (engine::UIText* label = text.get()) label->text = value;
}

void CreateProfile::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (isMuted || !clip) return;
    if (engine::AudioSource* source = sfx.get()) {
        source->clip = clip;
        source->Play();
    }
}
