// The tutorial's side of a piece: its guide pieces, which slide from it to show the player where it
// must go, and the holds and swipes of the tutorial's lessons.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "garbage/garbage_item.h"
#include "garbage/tutorial_hand.h"
#include "services/localization_manager.h"

namespace {

constexpr engine::Color kGuideTint{1.0f, 1.0f, 1.0f, 0.5f};
/// World units per second a sideways guide slides, and the x beyond which it starts again.
constexpr float kGuideSlideSpeed = 2.0f;
constexpr float kGuideRestartX = 2.1f;
/// A downward guide glides to this height, and only while its piece is above kGuideDownUntilY.
constexpr float kGuideDownToY = -3.0f;
constexpr float kGuideDownUntilY = -1.0f;
// Seconds the downward glide waits between two moves. With the default movementTime of 0.05 that
// makes about 20 moves; the sideways step of 0.001 makes about 50.
constexpr float kGuideDownStep = 0.0025f;
constexpr float kGuideSideStep = 0.001f;
constexpr float kGuideDownPause = 0.3f;
/// Where the tutorial holds a piece that stands in a side column.
constexpr float kTutorialStopY = -2.0f;
// The second red piece of the combo lesson is held 1.1 units higher than kTutorialStopY, above the
// first one.
constexpr float kSecondRedStopY = -0.9f;

// Gives null both when the object is absent and when it lacks the component, so callers test the
// result.
TutorialHand* FindHand(engine::Runtime& runtime) {
    engine::GameObject* hand = runtime.Find("HandTuto");
    return hand ? hand->GetComponent<TutorialHand>() : nullptr;
}

} // namespace

// The copy is made from the piece's own template, then given its tag, picture and waste values,
// because a fresh piece would carry the template's. Its arc flag stays false, so its own update
// neither lets it fall nor reads touches; whoever made it must move it. Returns null when there is
// no template or nothing could be made.
GarbageItem* GarbageItem::MakeGuideCopy(engine::Vector3 position) {
    if (templateName.empty()) return nullptr;
    engine::GameObject* object = runtime().Instantiate(templateName, position);
    auto* guide = object ? object->GetComponent<GarbageItem>() : nullptr;
    if (!guide) return nullptr;
    object->tag = gameObject().tag;
    guide->isShadow = true;
    guide->column = column;
    guide->wasteCategory = wasteCategory;
    guide->wasteName = wasteName;
    if (guide->spriteRenderer && spriteRenderer) {
        guide->spriteRenderer->sprite = spriteRenderer->sprite;
        guide->spriteRenderer->color = kGuideTint;
    }
    return guide;
}

// The guide starts in the centre column at the piece's present height. The handle is simply
// overwritten, so a guide that is still shown has to be destroyed first.
void GarbageItem::createShadowPath() {
    if (!canCreateShadow) return;
    const engine::Vector3 p = transform().position();
    shadowGarbage = MakeGuideCopy({0.0f, p.y, p.z});
}

void GarbageItem::moveShadowGarbageSideWays() {
    GarbageItem* guide = shadowGarbage.get();
    const GameManagerSingleton* gm = Manager();
    if (!guide || !gm) return;
    const float direction = gm->tutoState == 1 ? 1.0f : -1.0f;
    const float dt = time().deltaTime;
    // The guide gets the piece's own fall speed, which keeps it level with a falling piece while
    // it slides. From x 0 it takes a little over one second to pass 2.1 at 2 units per second.
    guide->transform().Translate({kGuideSlideSpeed * dt * direction, speed * dt, 0.0f});
    checkShadowGarbagePosition(gm->tutoState, guide->transform().position().x);
}

// Here columnNumber is the guide's x, not a column. Past the limit on the side it is heading for,
// the guide is replaced by a new one in the centre, which makes the hint repeat.
void GarbageItem::checkShadowGarbagePosition(int tutoState, float columnNumber) {
    const bool goesRight = tutoState == 1;
    const bool beyond = goesRight ? columnNumber > kGuideRestartX : columnNumber < -kGuideRestartX;
    if (!beyond) return;
    destroyShadowGarbage();
    createShadowPath();
}

// Repeats itself: each finished glide calls this method again through methodCall, until the piece
// has sunk to kGuideDownUntilY or lower.
void GarbageItem::createShadowPathDown() {
    if (!canCreateShadowDown || transform().position().y <= kGuideDownUntilY) return;
    GarbageItem* guide = MakeGuideCopy(transform().position());
    if (!guide) return;
    // Both the flag and the handle must be set before the routine starts, since the routine reads
    // them to find its guide and choose its step. The flag also keeps Update from sliding this
    // guide sideways.
    guide->isShadowDown = true;
    shadowGarbage = guide;
    methodCall = [this] { createShadowPathDown(); };
    StartRoutine(MoveShadowGarbage({transform().position().x, kGuideDownToY, 0.0f}, methodCall));
}

engine::Routine GarbageItem::MoveShadowGarbage(engine::Vector3 destination, ShadowGarbageDel callBack) {
    // A private copy of the handle, because shadowGarbage may be cleared or point to another guide
    // while this routine waits.
    const engine::ComponentHandle<GarbageItem> guide = shadowGarbage;
    if (!guide) co_return;
    const bool downward = guide->isShadowDown;
    const float step = downward ? kGuideDownStep : kGuideSideStep;
    const engine::Vector3 origin = guide->transform().position();
    float elapsed = 0.0f;
    while (guide && elapsed < movementTime) {
        // A sideways guide has to stay level with the falling piece, so its target height is read
        // anew for each move.
        if (!downward) destination = {destination.x, transform().position().y, 0.0f};
        // Halfway, at 0.025 of 0.05, the factor is 0.5 and a glide from y 0 to -3 stands at -1.5.
        // The factor stays below 1, so the guide ends just short of its destination.
        guide->transform().SetPosition(engine::Vector3::Lerp(origin, destination, elapsed / movementTime));
        elapsed += step;
        co_await engine::WaitSeconds{step};
    }
    if (downward) co_await engine::WaitSeconds{kGuideDownPause};
    // A guide destroyed during the wait ends the repetition here, as the callback is not reached.
    if (!guide) co_return;
    guide->gameObject().Destroy();
    // This calls the routine's own copy. The callback assigns methodCall anew, which would
    // otherwise replace the function while it runs.
    if (callBack) callBack();
}

void GarbageItem::destroyShadowGarbage() {
    GarbageItem* guide = shadowGarbage.get();
    if (!guide) return;
    // Hiding the picture first takes the guide off the screen even if the object itself goes a
    // little later.
    if (guide->spriteRenderer) guide->spriteRenderer->enabled = false;
    guide->gameObject().Destroy();
    shadowGarbage = {};
}

void GarbageItem::setShadowColor(engine::Color color) {
    if (spriteRenderer) spriteRenderer->color = color;
    if (auto* bubble = garbageBubbleHolder.get()) {
        if (auto* picture = bubble->GetComponent<engine::SpriteRenderer>()) picture->color = color;
    }
}

// After the first swipe of the combo lesson the swiped piece is still entry 0, because it leaves
// the list only on reaching its column. Entry 1 is therefore the next piece to swipe.
void GarbageItem::startSecondGarbageShadow() {
    GameManagerSingleton* gm = Manager();
    if (!gm || gm->tutoStateComboCounter != 1 || gm->swipeGarbageItems.size() <= 1) return;
    GarbageItem* second = gm->swipeGarbageItems[1].get();
    if (!second) return;
    second->canCreateShadow = true;
    if (!second->shadowGarbage) second->createShadowPath();
}

void GarbageItem::startSecondGarbageShadowDown(TutorialHand* handTuto) {
    GameManagerSingleton* gm = Manager();
    if (!gm || gm->tutoStateComboCounter != 2) return;
    if (handTuto) handTuto->SwipeAnimationDown();
    gm->gameSpeed = ConstVars::kLevel4Speed;
}

// Called from Update after the sideways move and before the speed is copied, so a game speed of 0
// set here stops the fall from the next frame.
void GarbageItem::TutorialFrameHooks() {
    GameManagerSingleton* gm = Manager();
    if (!gm || isShadow) return;
    const engine::Vector3 p = transform().position();
    // Everything stands still until the player has done what the lesson asks.
    if (p.y < 0.0f && !tutoSwipe) gm->gameSpeed = 0.0f;
    // The exact comparison works because a sideways move ends precisely on the column's x.
    const bool atSide = p.x == ConstVars::klvl2Position1 || p.x == ConstVars::klvl2Position2;
    if (isAccelerated || !atSide || !testGarbageCondition) return;
    const float stopY = isSecondRedTutoGarbage && gm->tutoStateTwoCombo ? kSecondRedStopY : kTutorialStopY;
    if (p.y < stopY) {
        stopGarbge = true;
        // Cleared so that a tap can release the hold without the next frame setting it again.
        testGarbageCondition = false;
    }
}

// All landed pieces read the same touch, so only entry 0 of the swipe list answers. Lessons 0 and
// 2 take a left swipe, lesson 1 a right one.
void GarbageItem::TutorialSwipe(float direction) {
    GameManagerSingleton* gm = Manager();
    if (!gm || getGarbageListItem(0) != this) return;
    switch (gm->tutoState) {
    case 0:
        if (direction >= 0.0f) return;
        MoveGarbageLeft();
        tutoSwipe = true;
        gm->gameSpeed = ConstVars::kLevel4Speed;
        if (auto* hand = FindHand(runtime())) hand->SwipeAnimationDown();
        return;
    case 1:
        if (direction > 0.0f && gm->tutoStateComboCounter != 2) {
            tutoSwipe = true;
            if (!gm->garbageItemsHolder.empty()) firstRedGarbage = gm->garbageItemsHolder.front();
            ++gm->tutoStateComboCounter;
            MoveGarbageRight();
            if (gm->tutoStateComboCounter == 1) {
                if (auto* textObject = runtime().Find("TutoText")) {
                    auto* label = textObject->GetComponent<engine::UIText>();
                    if (label && LocalizationManager::instance) {
                        label->text = LocalizationManager::instance->GetLocalizedValue("tuto_swipe_combo");
                    }
                }
            }
        }
        // These two run after a left swipe as well; the combo counter decides which of them acts:
        // 1 shows the next guide, 2 asks for the downward swipe.
        startSecondGarbageShadow();
        startSecondGarbageShadowDown(FindHand(runtime()));
        return;
    case 2:
        if (direction >= 0.0f || !gm->tutoButtonPressed) return;
        gm->gameSpeed = ConstVars::kLevel4Speed;
        tutoSwipe = true;
        MoveGarbageLeft();
        if (auto* hand = FindHand(runtime())) hand->SwipeAnimationDown();
        return;
    default: return;
    }
}
