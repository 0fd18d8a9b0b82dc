// What a bin does for the guided first game: each lesson ends with a catch in a bin, and that
// catch sets up the next lesson.
#include "bins/trash_can.h"
#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "bins/bin_row_controller.h"
#include "bins/bin_tutorial_hand.h"
#include "core/game_manager_singleton.h"
#include "garbage/garbage_item.h"
#include "progression/player_state.h"

namespace {

BinRowController* PlayField(engine::Runtime& runtime) { return MainScreenComponent<BinRowController>(runtime); }

engine::GameObject* HandObject(engine::Runtime& runtime) { return runtime.Find("HandTuto"); }

BinTutorialHand* Hand(engine::Runtime& runtime) {
    engine::GameObject* hand = HandObject(runtime);
    return hand ? hand->GetComponent<BinTutorialHand>() : nullptr;
}

} // namespace

void TrashCan::RunTutorialHooks(const GarbageItem& garbage) {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    const std::string& tag = garbage.gameObject().tag;
    if (tag == "GarbageType3") {
        tutoLastStep();
        return;
    }
    if (gm->tutoState != 1) {
        trashCanTuto();
        return;
    }
    // The two red pieces of the combo lesson arrive one after the other; the lesson ends with the first.
    if (tag == "GarbageType2" && gm->tutoStateComboCounter > 0) {
        gm->tutoStateComboCounter -= 2;
        if (gm->tutoStateComboCounter == 0) trashCanTuto();
    }
}

void TrashCan::trashCanTuto() {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    BinRowController* screen = PlayField(runtime());
    BinTutorialHand* hand = Hand(runtime());
    if (gm->tutoState == 0) {
        if (screen) screen->setTrashCansShadowForTutorial(2);
        gm->setGameSpeedForTuto();
        gm->tutoState = 1;
        gm->CreateGarbageItemAtIndex(2, 3);
        if (hand) hand->SwipeAnimationRight();
    } else if (gm->tutoState == 1) {
        if (hand) hand->AnimationTap();
        gm->setGameSpeedForTuto();
        gm->tutoState = 2;
        gm->CreateGarbageItemAtIndex(3, 2);
        gm->tutoStateTwoCombo = false;
        if (screen) screen->setTrashCansShadowForTutorial(3);
    }
}

void TrashCan::tutoLastStep() {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    if (BinRowController* screen = PlayField(runtime())) screen->setTrashCansShadowForTutorial(5);
    PlayerState::MarkTutorialDone();
    if (engine::GameObject* hand = HandObject(runtime())) hand->SetActive(false);
    gm->setGameSpeedForTuto();
    gm->isTuto = false;
    gm->isGameAfterTuto = true;
    isTuto = false;
}
