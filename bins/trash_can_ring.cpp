// The ring of four bins: switching slots, the glide between them, and the hand-over that keeps
// the third colour in both hidden slots when only three colours are in play.
#include "bins/shield_particles.h"
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "engine/render/sprite_renderer.h"

#include <limits>

namespace {

// On these levels four bins share three colours, so one colour is held twice and MoveTo has to do
// the hand-over.
bool IsThreeColourLevel(int level) { return level == 4 || level == 1; }

// Returns the target itself once it is within maxStep, so a caller may test for arrival with plain
// equality. Going from 0 to 1.2 in steps of 0.5 gives 0.5, 1.0 and 1.2.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = delta.Length();
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

void Tint(engine::GameObject& object, engine::Color color) {
    if (auto* picture = object.GetComponent<engine::SpriteRenderer>()) picture->color = color;
}

} // namespace

void TrashCan::moveTrashCan(int direction) {
    // Stored before the move, because MoveTo reads it on later calls to detect the wrap and to
    // choose the neighbour.
    switchDirection = direction;
    if (direction == 1) {
        moveTrashCanRightLevel2();
    } else if (direction == 0) {
        moveTrashCanLeftLevel2();
    }
}

// Steps through the slots in the cycle 1, 2, 4, 3, 1. The comparisons are exact, so a bin whose
// columnNumber is none of these constants stays put. The new slot is stored before the glide is
// done, so a second switch during a glide counts on from the target.
void TrashCan::moveTrashCanRightLevel2() {
    float next = 0.0f;
    if (columnNumber == ConstVars::klvl2Position1) {
        next = ConstVars::klvl2Position2;
    } else if (columnNumber == ConstVars::klvl2Position2) {
        next = ConstVars::klvl2Position4;
    } else if (columnNumber == ConstVars::klvl2Position4) {
        next = ConstVars::klvl2Position3;
    } else if (columnNumber == ConstVars::klvl2Position3) {
        next = ConstVars::klvl2Position1;
    } else {
        return;
    }
    columnNumber = next;
    MoveItemSideways(next, transform().position().y);
}

// Runs the same cycle backwards, 1, 3, 4, 2, 1, so a left switch undoes a right one.
void TrashCan::moveTrashCanLeftLevel2() {
    float next = 0.0f;
    if (columnNumber == ConstVars::klvl2Position1) {
        next = ConstVars::klvl2Position3;
    } else if (columnNumber == ConstVars::klvl2Position3) {
        next = ConstVars::klvl2Position4;
    } else if (columnNumber == ConstVars::klvl2Position4) {
        next = ConstVars::klvl2Position2;
    } else if (columnNumber == ConstVars::klvl2Position2) {
        next = ConstVars::klvl2Position1;
    } else {
        return;
    }
    columnNumber = next;
    MoveItemSideways(next, transform().position().y);
}

// The look changes at the start of the glide, not on arrival. MoveTo does the travelling and keeps
// the current height, so the second argument is ignored.
void TrashCan::MoveItemSideways(float column, float /*yPosition*/) {
    const bool front = IsFrontSlot(column);
    ShowSlotLook(front);
    if (front) {
        setTrashCanSpriteOpen();
    } else {
        setTrashCanSpriteClosed();
    }
    moveDumpster = true;
}

void TrashCan::ShowSlotLook(bool front) {
    const engine::Color tint = front ? engine::Color::White() : kHiddenTint;
    Tint(gameObject(), tint);
    if (frontDumpster) Tint(*frontDumpster.get(), tint);
    if (auto* picture = body()) picture->sortingLayerName = front ? kFrontLayer : kHiddenLayer;
    if (engine::GameObject* sign = multiplierSign.get()) {
        Tint(*sign, tint);
        if (auto* picture = sign->GetComponent<engine::SpriteRenderer>()) {
            picture->sortingLayerName = front ? signFrontLayer_ : kHiddenLayer;
        }
    }
}

// columnNumber already holds the destination: right into slot 3 means coming from 4, and left into
// slot 4 means coming from 3.
bool TrashCan::IsWrapping() const {
    return (switchDirection == 1 && columnNumber == ConstVars::klvl2Position3) ||
           (switchDirection == 0 && columnNumber == ConstVars::klvl2Position4);
}

void TrashCan::MoveTo() {
    if (!moveDumpster) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 target{columnNumber, at.y, at.z};
    const engine::Vector3 flameTarget{columnNumber - comboXAnimOffset, at.y - comboAnimOffset, at.z};
    const engine::Vector3 explosionTarget{columnNumber, at.y + explosionAnimOffset, at.z};
    const bool wrapping = IsWrapping();

    // Behind the play field the bin crosses from one end of the ring to the other in one jump.
    const float step = wrapping ? std::numeric_limits<float>::max() : kGlideStep;
    transform().SetPosition(MoveTowards(at, target, step));
    // Flame and explosion take the same step as the bin, so they keep pace with it at their own
    // offsets.
    if (comboAnimationHolder) {
        comboAnimationHolder->transform.SetPosition(MoveTowards(comboAnimationHolder->transform.position(), flameTarget, step));
    }
    if (comboExplosionHolder) {
        comboExplosionHolder->transform.SetPosition(
            MoveTowards(comboExplosionHolder->transform.position(), explosionTarget, step));
    }

    const bool threeColours = IsThreeColourLevel(level);
    // The bin is about to take over another colour, so the flame of the old one must not stay
    // visible.
    if (threeColours && wrapping && comboAnimationHolder) comboAnimationHolder->SetActive(false);

    // Until the bin stands exactly on its slot the flag stays set and the next call continues.
    // Clearing it makes the hand-over run once per switch.
    if (transform().position().x != columnNumber) return;
    moveDumpster = false;
    if (!threeColours || !wrapping) return;
    // This is the bin that follows in the direction of travel. If slots 1, 2, 4, 3 hold green,
    // red, yellow, yellow, a right switch makes them yellow, green, red, yellow. The wrapped bin
    // in slot 3 then copies the red one in slot 4, and both hidden slots are red.
    const TrashCan* link = switchDirection == 1 ? trailingDumpster.get() : headerDumpster.get();
    if (!link) return;
    ManageDumpsterChange(*link);
    ManageShieldActiveBasic(*link);
}

void TrashCan::ManageDumpsterChange(const TrashCan& link) {
    trashCanOpen = link.trashCanOpen;
    trashCanClosed = link.trashCanClosed;
    trashCanOpenFront = link.trashCanOpenFront;
    // A wrapped bin stands in a hidden slot, hence the closed picture; passing on the current
    // pixels per unit keeps its size.
    if (auto* picture = body()) picture->SetSprite(trashCanClosed, picture->sprite.pixelsPerUnit);
    gameObject().tag = link.gameObject().tag;
    trashCanType = link.trashCanType;
    if (isMultiplierActive && multiplierSign && link.multiplierSign) {
        auto* sign = multiplierSign->GetComponent<engine::SpriteRenderer>();
        const auto* linkSign = link.multiplierSign->GetComponent<engine::SpriteRenderer>();
        if (sign && linkSign) sign->sprite = linkSign->sprite;
    }
}

// Mirrors the neighbour's shield by switching the bubble on or off, with no break effect. The
// bubble is activated first because the glow is its child and cannot show under an inactive
// parent.
void TrashCan::ManageShieldActiveBasic(const TrashCan& link) {
    isShieldActive = link.isShieldActive;
    ShieldParticles* bubble = shield.get();
    if (!bubble) return;
    if (isShieldActive) {
        bubble->gameObject().SetActive(true);
        bubble->PlayShieldForceField(link.trashCanType);
        bubble->ShieldImage();
    } else {
        bubble->gameObject().SetActive(false);
    }
}
