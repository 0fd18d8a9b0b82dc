// A piece's side of combos: sending the lowest piece down with the same-colour run above it, and
// linking same-colour stacks so that they slide together.
#include "core/game_manager_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"

namespace {
constexpr float kSlowMotionSwipeDownSpeed = -50.0f;
}

// Each piece handles only itself. The lowest starts the count at 1 and a piece in the run above it
// adds one, so a run of three ends at 3 when the lowest is called first.
void GarbageItem::SwipeGarbageDown() {
    destroyShadowGarbage();
    GameManagerSingleton* gm = Manager();
    if (!gm || gm->garbageItemsHolder.empty()) return;
    GarbageItem* lowest = gm->garbageItemsHolder.front().get();
    if (!lowest) return;
    gm->comboItems.emplace_back(lowest);

    // Doubled in slow motion so that the piece keeps its real-time speed.
    swipeDownSpeed = gm->isSlowmoActive ? kSlowMotionSwipeDownSpeed : kNormalSwipeDownSpeed;

    if (lowest == this) {
        gm->totalCombo = 1;
        // A piece the tutorial holds still (speed 0) is not sent down as the lowest piece.
        if (!isAccelerated && speed != 0.0f) {
            showComboBonus = true;
            Accelerate();
            if (!accelFX.empty()) accelFxHolder = runtime().Instantiate(accelFX, transform().position());
            playGarbageAccelColor();
        }
    }

    const std::string& tag = lowest->gameObject().tag;
    for (std::size_t i = 1; i < gm->garbageItemsHolder.size(); ++i) {
        GarbageItem* piece = gm->garbageItemsHolder[i].get();
        // The run ends at the first piece that is missing, of another tag or in another column:
        // with red, red, blue, red from the bottom, the last red is not reached.
        if (!piece || piece->gameObject().tag != tag || piece->column != lowest->column) break;
        if (piece != this) continue;
        ++gm->scoreMultiplier;
        ++gm->totalCombo;
        gm->IsCombo = true;
        gm->comboItems.emplace_back(this);
        // A piece already on its way still counts for the combo, but is not sped up again.
        if (!isAccelerated) Accelerate();
    }
}

// Takes swipeDownSpeed as it stands, so that has to be set first. The speed is negative, and the
// first step is made at once: -50 with a frame of 0.02 s moves the piece down by 1.
void GarbageItem::Accelerate() {
    isAccelerated = true;
    speed = swipeDownSpeed;
    transform().Translate({0.0f, speed * time().deltaTime, 0.0f});
}

void GarbageItem::playGarbageAccelColor() {
    engine::GameObject* trail = accelFxHolder.get();
    auto* animator = trail ? trail->GetComponent<engine::Animator>() : nullptr;
    // No trail was made when accelFX is empty or the piece was not the one that started the swipe.
    if (!animator) return;
    switch (GarbageTags::IndexOf(gameObject().tag)) {
    case GarbageTypes::typeGreen: animator->Play("AccelAnimationGreen"); break;
    case GarbageTypes::typeRed: animator->Play("AccelAnimationRed"); break;
    case GarbageTypes::typeYellow: animator->Play("AccelAnimationYellow"); break;
    default: animator->Play("AccelAnimationBlue"); break;
    }
}

// Links grow from the bottom of the swipe list. Position 0 marks the piece above it, position 1
// marks itself, and positions 2 to 4 join only when the piece below is already linked, so the
// lower ones must be handled first. Other positions do nothing.
void GarbageItem::manageLinkToBottomGarbage() {
    const int k = SwipeListIndex();
    // Same stack means same tag and exactly the same column; a missing piece never matches.
    auto sameStack = [this](const GarbageItem* other) {
        return other && other->gameObject().tag == gameObject().tag && other->column == column;
    };
    if (k == 0) {
        GarbageItem* above = getGarbageListItem(1);
        if (!above) {
            engine::Log::Info("Garbage at index null: no piece above the lowest one to link");
            return;
        }
        if (sameStack(above)) above->linkToBottomGarbage = true;
    } else if (k == 1) {
        if (sameStack(getGarbageListItem(0))) linkToBottomGarbage = true;
    } else if (k >= 2 && k <= 4) {
        const GarbageItem* below = getGarbageListItem(k - 1);
        // With pieces 0, 1 and 2 alike, 2 links once 1 is linked; if 1 is not, 2 stays unlinked
        // even when their colours match.
        if (below && below->linkToBottomGarbage && sameStack(below)) linkToBottomGarbage = true;
    }
}
