/*
 * Carries a piece from its throw to its removal. Until the arc ends it neither falls nor reads
 * touches; after that each update moves it down, reads the first touch, slides it towards its
 * column and copies the game speed for the next frame. A swipe only sets a target column and a
 * flag, and the slide follows over later updates. Pieces share the game manager's lists, and a
 * piece's place in the swipe list, lowest first, decides whether it may be steered. Bins, the
 * floor and the lower limit all lead to one removal method, which takes the piece out of both
 * lists before destroying it.
 */
#include "garbage/garbage_item.h"

#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "core/play_field_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/path_tween.h"
#include "garbage/garbage_types.h"
#include "hud/hud_controller.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTriggerLineTag = "boxCollider";
constexpr const char* kFloorTag = "floorCollider";
constexpr const char* kHudName = "HUD";
/// Pixels per world unit of a piece's picture (the art is drawn 100 pixels square).
constexpr float kPiecePixelsPerUnit = 125.0f;

// Returns the target itself once it is within one step, so callers may compare positions exactly.
// From x 0 to 2 with a step of 0.5 the factor is 0.25 and the result 0.5; with 0.3 left the result
// is 2.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = delta.Length();
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta * (maxStep / distance);
}

// Emptying the handle makes a second call harmless, which the removal and OnDestroy both rely on.
void DestroyIfAlive(engine::ObjectHandle& handle) {
    if (auto* object = handle.get()) object->Destroy();
    handle = {};
}

} // namespace

GameManagerSingleton* GarbageItem::Manager() const { return manager.get(); }

void GarbageItem::Awake() {
    manager = GameManagerSingleton::instance;
    if (auto* gm = Manager()) level = gm->level;
    // On a screen 1000 pixels high the strip covers the lowest 149.
    screenOffset = kBinSwipeStrip * static_cast<float>(runtime().screenHeight());
    // References that are already set are kept; only the absent ones are looked up.
    if (!rigidBody) rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!collider) collider = gameObject().GetComponent<engine::CircleCollider2D>();
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void GarbageItem::Start() {
    if (auto* gm = Manager()) isTuto = gm->isTuto;
    if (auto* hudObject = runtime().Find(kHudName)) hud = hudObject->GetComponent<HudController>();
}

void GarbageItem::OnDestroy() {
    // Whatever removes a piece, what follows it goes with it.
    DestroyIfAlive(garbageBubbleHolder);
    // After removeGarbageFromScene both handles are empty and these calls do nothing; they matter
    // when the object is destroyed some other way.
    DestroyIfAlive(accelFxHolder);
    if (auto* guide = shadowGarbage.get()) guide->gameObject().Destroy();
}

void GarbageItem::Update() {
    const float dt = time().deltaTime;
    // A rain piece is left to its physics body. Nothing below runs for it, including the removal
    // under kRemoveBelowY.
    if (isRain) {
        if (rigidBody) {
            engine::Vector2 velocity = rigidBody->velocity();
            velocity.y -= kRainPull * dt;
            rigidBody->SetVelocity(velocity);
        }
        return;
    }
    GameManagerSingleton* gm = Manager();

    // The hold stops only the fall. Touches are still read, since a tap is what releases it.
    if (!stopGarbge) MoveItemDownwards();
    if (isArcFinished) SwipeDetection();

    if (gm && gm->isTuto) {
        if (auto* guide = shadowGarbage.get(); guide && !guide->isShadowDown) moveShadowGarbageSideWays();
    }
    moveGarbageSideways();
    if (gm && gm->isTuto) TutorialFrameHooks();

    // Read last, so a speed changed during this frame counts from the next fall step. A piece sent
    // down keeps its own speed.
    if (!isAccelerated && gm) speed = gm->gameSpeed;
    if (transform().position().y < kRemoveBelowY) removeGarbageFromScene();
}

// ---- Flight and falling --------------------------------------------------------------------------------

void GarbageItem::MoveGarbageInArc() {
    GameManagerSingleton* gm = Manager();
    const float duration = gm ? gm->arcSpeed : ConstVars::kArcSpeed1;
    const engine::Vector3 p = transform().position();
    // Start, top and landing point: a throw from x 3 passes x 1.5 at 0.65 above its start and
    // lands at x 0 at the height it left.
    std::vector<engine::Vector3> points = {p, {p.x * 0.5f, p.y + kArcHop, p.z}, {0.0f, p.y, p.z}};
    // The bubble is a separate object and needs its own flight. It goes first because the next
    // call gives the points away.
    if (auto* bubble = garbageBubbleHolder.get()) engine::PathTween::MoveAlongPath(*bubble, points, duration);
    engine::PathTween::MoveAlongPath(gameObject(), std::move(points), duration, [this] { archFinished(); });
}

// Setting the flag is what lets Update move the piece down and read touches for it.
void GarbageItem::archFinished() {
    isArcFinished = true;
    column = 0.0f;
    GameManagerSingleton* gm = Manager();
    // The first lesson makes a guide for each landing; later lessons only when the piece has none.
    if (gm && gm->isTuto && (gm->tutoState == 0 || !shadowGarbage)) createShadowPath();
}

void GarbageItem::MoveItemDownwards() {
    if (!isArcFinished) return;
    const engine::Vector3 step{0.0f, speed * time().deltaTime, 0.0f};
    transform().Translate(step);
    // The bubble is placed on the piece, whereas the trail is shifted by the same step and so
    // keeps its offset.
    if (auto* bubble = garbageBubbleHolder.get()) bubble->transform.SetPosition(transform().position());
    if (auto* trail = accelFxHolder.get()) trail->transform.Translate(step);
}

// ---- Touch -------------------------------------------------------------------------------------------------

void GarbageItem::SwipeDetection() {
    if (time().timeScale == 0.0f || input().touchCount() == 0) return;
    const engine::Touch& touch = input().GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        startPos = touch.position;
        mouseDown = true;
        return;
    }
    if (touch.phase != engine::TouchPhase::Ended) return;
    // A piece that landed in the middle of a touch did not see it begin, has no valid start point,
    // and ignores its end.
    if (touch.fingerId != 0 || !mouseDown) return;
    mouseDown = false;

    const float travel = touch.position.x - startPos.x;
    const float dx = std::fabs(travel);
    // Sideways swipes along the bottom strip turn the bins; a tap there still reaches the pieces.
    if (startPos.y < screenOffset && dx > minSwipeDistX) return;

    if (dx > minSwipeDistX) {
        const float direction = travel > 0.0f ? 1.0f : -1.0f;
        GameManagerSingleton* gm = Manager();
        if (!gm || gm->swipeGarbageItems.empty()) return;
        startPos = {0.0f, 0.0f};
        if (gm->isTuto) {
            TutorialSwipe(direction);
        } else {
            manageGarbageSwipes(direction);
        }
        return;
    }
    // Sideways travel of up to minSwipeDistX counts as a tap, whatever the vertical travel. With
    // the default of 50 pixels, 30 is a tap and 60 a swipe.
    if (!isAccelerated) ExternalSwipeGarbageDown();
}

int GarbageItem::SwipeListIndex() const {
    const GameManagerSingleton* gm = Manager();
    if (!gm) return -1;
    const auto& list = gm->swipeGarbageItems;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

GarbageItem* GarbageItem::getGarbageListItem(int itemIndex) const {
    const GameManagerSingleton* gm = Manager();
    if (!gm || itemIndex < 0 || itemIndex >= static_cast<int>(gm->swipeGarbageItems.size())) return nullptr;
    return gm->swipeGarbageItems[static_cast<std::size_t>(itemIndex)].get();
}

// Each landed piece gets the same swipe and works out from its own place in the list whether to
// act on it.
void GarbageItem::manageGarbageSwipes(float swipeValue) {
    // Only the lowest five pieces can be steered; the ones above wait their turn.
    constexpr int kSteerablePieces = 5;
    const int k = SwipeListIndex();
    if (k < 0 || k >= kSteerablePieces) return;
    // The lowest piece and those linked to it move freely in both directions.
    if (k == 0 || linkToBottomGarbage) {
        swipeGarbage(swipeValue);
        return;
    }
    // A piece above the lowest may only follow the pieces below it into their column, once they
    // have all arrived at a side.
    for (int i = 0; i < k; ++i) {
        const GarbageItem* below = getGarbageListItem(i);
        if (!below) return;
        const float x = below->transform().position().x;
        if (x != ConstVars::klvl2Position1 && x != ConstVars::klvl2Position2) return;
    }
    // The loop only asks that each lower piece stands at one side or the other. The piece directly
    // below alone settles which column may be joined.
    const GarbageItem* directlyBelow = getGarbageListItem(k - 1);
    manageGarbageMovement(directlyBelow->transform().position().x, directlyBelow->column, directlyBelow->gameObject().tag,
                          swipeValue);
}

void GarbageItem::swipeGarbage(float swipeValue) {
    if (swipeValue > 0.0f) {
        MoveGarbageRight();
    } else if (swipeValue < 0.0f) {
        MoveGarbageLeft();
    }
}

// Only a swipe towards the side where the lower piece stands is obeyed. With that piece on the
// right, a left swipe does nothing.
void GarbageItem::manageGarbageMovement(float posX, float /*garbageSwipeToColumn*/, const std::string& /*garbageTag*/,
                                        float swipeValue) {
    if (posX == ConstVars::klvl2Position2 && swipeValue > 0.0f) {
        MoveGarbageRight();
    } else if (posX == ConstVars::klvl2Position1 && swipeValue < 0.0f) {
        MoveGarbageLeft();
    }
}

// Only sets the target; moveGarbageSideways does the travelling. The move is refused while another
// runs, so one swipe changes the column by one and the target stays fixed on the way.
void GarbageItem::MoveGarbageLeft() {
    if (column == ConstVars::klvl2Position1 || isAccelerated || moveGarbage) return;
    moveGarbage = true;
    destroyShadowGarbage();
    // From the right column a left swipe comes back to the centre.
    column = column == 0.0f ? ConstVars::klvl2Position1 : 0.0f;
}

void GarbageItem::MoveGarbageRight() {
    if (column == ConstVars::klvl2Position2 || isAccelerated || moveGarbage) return;
    moveGarbage = true;
    destroyShadowGarbage();
    column = column == 0.0f ? ConstVars::klvl2Position2 : 0.0f;
}

// At 17 units per second a frame of 0.02 seconds moves the piece 0.34, or 0.68 in slow motion.
void GarbageItem::moveGarbageSideways() {
    if (!moveGarbage) return;
    GameManagerSingleton* gm = Manager();
    const engine::Vector3 here = transform().position();
    const engine::Vector3 target{column, here.y, here.z};
    // The player's own move keeps its real-time speed in slow motion.
    const float step = kSidewaysSpeed * (gm && gm->isSlowmoActive ? 2.0f : 1.0f) * time().deltaTime;
    transform().SetPosition(MoveTowards(here, target, step));
    // The bubble needs this step of its own, because a held piece does not run the fall that would
    // place it.
    if (auto* bubble = garbageBubbleHolder.get()) bubble->transform.SetPosition(MoveTowards(bubble->transform.position(), target, step));

    // Linking and the tutorial's next step wait until the piece stands exactly in its column.
    if (transform().position().x != column) return;
    moveGarbage = false;
    manageLinkToBottomGarbage();
    if (gm && gm->isTuto) {
        // In the tutorial only entry 0 accepts swipes, so dropping it hands the turn to the next
        // piece.
        if (!gm->swipeGarbageItems.empty()) gm->swipeGarbageItems.erase(gm->swipeGarbageItems.begin());
        createShadowPathDown();
    }
}

// Tests the target column, not the position, so it is already true while the piece is on its way
// there.
bool GarbageItem::IsInSideColumn() const {
    constexpr float kInnerEdge = 1.7f;
    return (column >= ConstVars::klvl2Position1 && column <= -kInnerEdge) ||
           (column >= kInnerEdge && column <= ConstVars::klvl2Position2);
}

void GarbageItem::ExternalSwipeGarbageDown() {
    if (!IsInSideColumn()) return;
    if (GameManagerSingleton* gm = Manager()) {
        // Outside lesson 1 a tap counts unless a bomb is active. In lesson 1 it counts only after
        // the second red piece was made and both swipes were accepted.
        if (gm->tutoState != 1) {
            if (!gm->isBombActive) SwipeGarbageDown();
        } else if (gm->tutoStateTwoCombo && gm->tutoStateComboCounter == 2) {
            SwipeGarbageDown();
        }
    }
    // The hold ends with any tap on a piece in a side column, whichever branch was taken above.
    stopGarbge = false;
}

// ---- Contacts and removal ------------------------------------------------------------------------------------

void GarbageItem::OnTriggerEnter(engine::Collider& other) {
    // A piece on its way out (or a guide, which only shows the way) judges nothing.
    if (isRain || isShadow || gameObject().destroyRequested()) return;
    engine::GameObject& body = other.gameObject();
    if (body.GetComponent<GarbageItem>()) return;
    GameManagerSingleton* gm = Manager();

    if (body.tag == kTriggerLineTag) {
        if (gm && gm->isTuto) {
            // The flag lets only the first crossing of the line in this lesson create the second
            // red piece.
            if (gm->tutoState == 1 && !gm->tutoStateTwoCombo) {
                gm->CreateGarbageItemAtIndex(GarbageTypes::typeRed, 2);
                gm->tutoStateTwoCombo = true;
            }
            gm->gameSpeed = ConstVars::kLevel4Speed;
        }
        return;
    }
    // Bins carry the colour tag of what they take; the bin itself judges this same contact.
    if (column != 0.0f && GarbageTags::IsColourTag(body.tag)) {
        removeGarbageFromScene();
        return;
    }
    // Only a piece in the centre ends the game on the floor; for one in a side column this contact
    // has no effect.
    if (column == 0.0f && body.tag == kFloorTag) {
        removeGarbageFromScene();
        if (auto* controller = MainScreenComponent<PlayFieldController>(runtime())) controller->TriggerGameOver(false);
    }
}

void GarbageItem::removeGarbageFromScene() {
    isAccelerated = false;
    if (GameManagerSingleton* gm = Manager()) {
        auto drop = [this](GameManagerSingleton::GarbageList& list) {
            // Matches by identity, so other pieces of the same colour keep their places and their
            // order.
            std::erase_if(list, [this](const engine::ComponentHandle<GarbageItem>& h) { return h.get() == this; });
        };
        drop(gm->garbageItemsHolder);
        if (!gm->swipeGarbageItems.empty()) drop(gm->swipeGarbageItems);
    }
    removeBubblesFromGarbage();
    if (auto* blast = powerUpExplosionHolder.get()) {
        for (auto* particles : blast->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->Stop();
        blast->Destroy();
    }
    powerUpExplosionHolder = {};
    DestroyIfAlive(recycleExplosionHolder);
    // The guide is not handled here; OnDestroy takes it away.
    gameObject().Destroy();
}

void GarbageItem::removeBubblesFromGarbage() {
    DestroyIfAlive(garbageBubbleHolder);
    DestroyIfAlive(accelFxHolder);
}

// ---- Creation helpers -------------------------------------------------------------------------------------------

void GarbageItem::SetPicture(const std::string& path) {
    if (path.empty() || !spriteRenderer) return;
    // At 125 pixels per unit a picture 100 pixels wide covers 0.8 world units.
    spriteRenderer->SetSprite(path, kPiecePixelsPerUnit);
}

// Moves the coin mark to secondTag and gives the piece a colour tag, so that bins can match it. It
// has to run before the bubble is coloured, which reads the tag. A second call finds no coin tag
// and changes nothing.
void GarbageItem::setCoinTag() {
    constexpr const char* kCoinTag = "coin";
    if (gameObject().tag != kCoinTag) return;
    secondTag = kCoinTag;
    const int colour = level == 1 ? random().Range(1, 4) : random().Range(1, 5);
    gameObject().tag = GarbageTags::ForIndex(colour);
}

void GarbageItem::createGarbageBubble() {
    if (garbageBubble.empty() || isShadow || isShadowDown) return;
    garbageBubbleHolder = runtime().Instantiate(garbageBubble, transform().position());
    setGarbageBubbleColor();
}

void GarbageItem::setGarbageBubbleColor() {
    engine::GameObject* bubble = garbageBubbleHolder.get();
    if (!bubble) return;
    auto* picture = bubble->GetComponent<engine::SpriteRenderer>();
    // An index beyond the list yields an empty path, and the bubble then keeps its picture. The
    // empty string is static because a reference to it is returned.
    auto entry = [this](std::size_t index) -> const std::string& {
        static const std::string none;
        return index < garbageBubbles.size() ? garbageBubbles[index] : none;
    };
    const GameManagerSingleton* gm = Manager();
    if (gm && gm->level == 3) {
        // Master hides the colour: the player has to know the waste by its picture.
        constexpr float kNeutralBubbleScale = 0.8f;
        if (picture && !entry(4).empty()) picture->SetSprite(entry(4), picture->sprite.pixelsPerUnit);
        bubble->transform.localScale = {kNeutralBubbleScale, kNeutralBubbleScale};
        return;
    }
    const int colour = GarbageTags::IndexOf(gameObject().tag);
    // Colours 1 to 3 become entries 0 to 2, so colour 2 uses entry 1. Every other value, including
    // 4, uses entry 3.
    const std::size_t index = colour >= 1 && colour <= 3 ? static_cast<std::size_t>(colour - 1) : 3;
    if (picture && !entry(index).empty()) picture->SetSprite(entry(index), picture->sprite.pixelsPerUnit);
}
