// The main screen's side of the guided first game: what each stage of it lights, dims and says,
// and the one bin-row swipe its last lesson asks for.
#include "flow/screen_setup.h"

#include "bins/trash_can.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "flow/hand_tuto_script.h"
#include "garbage/garbage_item.h"
#include "services/localization_manager.h"

namespace {

constexpr engine::Color kDimmed{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPieceDimmed{0.3f, 0.3f, 0.3f, 1.0f};
/// The closing message's green.
constexpr engine::Color kReadyGreen{0.13333334f, 0.5254902f, 0.13333334f, 1.0f};
constexpr float kReadyFontGrowth = 10.0f;
/// The overlay sits a little off the view's centre while the lessons run.
constexpr engine::Vector3 kOverlayShift{-0.02f, 0.02f, 0.0f};

void Shade(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    if (auto* picture = object->GetComponent<engine::SpriteRenderer>()) picture->color = color;
}

/// The bin's body, and its front lip too unless only the body is asked for.
void ShadeBin(TrashCan* bin, engine::Color color, bool withLip = true) {
    if (!bin) return;
    Shade(&bin->gameObject(), color);
    if (withLip) Shade(bin->frontDumpster.get(), color);
}

GarbageItem* FirstPieceInPlay(GameManagerSingleton* gm) {
    if (!gm || gm->garbageItemsHolder.empty()) return nullptr;
    return gm->garbageItemsHolder.front().get();
}

} // namespace

void ScreenSetup::SetTutorialMessageShown(bool shown) const {
    SetActive(tutoText, shown);
    SetActive(tutoTextPlate, shown);
}

void ScreenSetup::ShowTutorialMessage(const char* key) {
    engine::GameObject* textObject = tutoText.get();
    if (!textObject) return;
    SetTutorialMessageShown(true);
    if (auto* label = textObject->GetComponent<engine::UIText>(); label && LocalizationManager::instance) {
        label->text = LocalizationManager::instance->GetLocalizedValue(key);
    }
}

void ScreenSetup::setTrashCansShadowForTutorial(int stage) {
    TrashCan* bin1 = trashCan1Holder.get();
    TrashCan* bin2 = trashCan2Holder.get();
    TrashCan* bin3 = trashCan3Holder.get();
    engine::GameObject* sign = switchCans.get();
    switch (stage) {
    case 1:
        ShowTutorialMessage("tuto_swipe_left1");
        ShadeBin(bin2, kDimmed);
        Shade(sign, kDimmed);
        if (engine::GameObject* overlay = shadowOverlay.get()) {
            if (!tutorialOverlayPlaced) {
                // From where the screen put it: a retry of the tutorial must not move it again.
                overlay->transform.SetPosition(overlay->transform.position() + kOverlayShift);
                tutorialOverlayPlaced = true;
            }
            overlay->SetActive(true);
        }
        break;
    case 2:
        ShowTutorialMessage("tuto_swipe_right1");
        ShadeBin(bin1, kDimmed);
        ShadeBin(bin2, kLit);
        break;
    case 3:
        ShowTutorialMessage("tuto_swipe_right2");
        ShadeBin(bin3, kDimmed);
        ShadeBin(bin1, kLit);
        ShadeBin(bin2, kLit);
        Shade(sign, kLit);
        if (GarbageItem* piece = FirstPieceInPlay(manager.get())) piece->setShadowColor(kPieceDimmed);
        break;
    case 4:
        ShowTutorialMessage("tuto_swipe_left2");
        ShadeBin(bin1, kDimmed);
        ShadeBin(bin2, kDimmed);
        Shade(sign, kDimmed);
        ShadeBin(bin3, kLit);
        if (GarbageItem* piece = FirstPieceInPlay(manager.get())) piece->setShadowColor(kLit);
        break;
    case 5: {
        ShowTutorialMessage("tuto_ready");
        ShadeBin(bin1, kLit);
        ShadeBin(bin3, kLit, false);
        Shade(sign, kLit);
        textTime = kReadyMessageSeconds;
        isTextCountdown = true;
        // The plate carries the message: moving it moves the message.
        if (engine::GameObject* plate = tutoTextPlate.get()) {
            if (auto* place = plate->GetComponent<engine::RectTransform>()) place->anchoredPosition = {0.0f, 0.0f};
        }
        if (engine::GameObject* textObject = tutoText.get()) {
            if (auto* label = textObject->GetComponent<engine::UIText>()) {
                label->fontSize += kReadyFontGrowth;
                if (!tutoTextFont.empty()) label->font = tutoTextFont;
                label->color = kReadyGreen;
            }
        }
        SetActive(pauseButton, true);
        break;
    }
    default: break;
    }
}

void ScreenSetup::HideTutorialMarks() {
    SetActive(handTuto, false);
    SetTutorialMessageShown(false);
    SetActive(shadowOverlay, false);
}

bool ScreenSetup::AcceptTutorialBinSwitch(int switchDirection) {
    GameManagerSingleton* gm = manager.get();
    // Only the last lesson turns the bins, once and to the right.
    if (switchDirection != 1 || !gm || gm->tutoState != 2 || gm->tutoButtonPressed) return false;
    gm->tutoButtonPressed = true;
    if (!gm->swipeGarbageItems.empty()) {
        if (GarbageItem* piece = gm->swipeGarbageItems.front().get()) {
            piece->canCreateShadow = true;
            if (!piece->shadowGarbage) piece->createShadowPath();
        }
    }
    if (engine::GameObject* handObject = handTuto.get()) {
        if (auto* hand = handObject->GetComponent<HandTutoScript>()) hand->SwipeAnimationLeft();
    }
    return true;
}
