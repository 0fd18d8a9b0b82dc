/*
 * Judges the pieces that touch a bin, scores them, and runs the bin's combo countdown and look. A
 * matching piece in a front slot goes from the trigger callback through initComboCountdown to
 * setScore, while a wrong one bursts the shield or ends the game. Starting a combo moves the count
 * and multiplier from the game manager into the bin, where Update runs the timer down and clears
 * them when it is used up. The explosion object calls StartComboFire when its animation ends.
 */
#include "bins/trash_can.h"

#include "bins/explosion_fx.h"
#include "bins/shield_particles.h"
#include "core/const_vars.h"
#include "core/main_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "hud/hud_controller.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "progression/coin_wallet.h"
#include "progression/player_state.h"
#include "services/sound_manager.h"
#include "core/game_manager_singleton.h"
#include "core/play_field_controller.h"
#include "garbage/garbage_item.h"

namespace {

// The device's ordinary buzz.
constexpr int kVibrationMs = 400;
// A trigger box a little lower on long screens, where the bins stand lower too.
constexpr float kLongScreenBoxOffset = -2.4f;
constexpr float kLongScreenDrop = 0.1f;

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// The comparison is exact, so columnNumber has to hold one of the slot constants themselves; a
// position reached by moving could differ in its last bits and match neither test.
bool TrashCan::IsFrontSlot(float column) { return column == ConstVars::klvl2Position1 || column == ConstVars::klvl2Position2; }
bool TrashCan::IsHiddenSlot(float column) { return column == ConstVars::klvl2Position3 || column == ConstVars::klvl2Position4; }

const char* TrashCan::ComboFireState(int type) {
    switch (type) {
    case 1: return "ComboFireGreen";
    case 2: return "ComboFireRed";
    case 3: return "ComboFireYellow";
    default: return "ComboFireBlue";
    }
}

const char* TrashCan::ExplosionTrigger(int type) {
    switch (type) {
    case 2: return "ExplosionFXRed";
    case 1: return "ExplosionFXGreen";
    case 3: return "ExplosionFXYellow";
    default: return "ExplosionFXBlue";
    }
}

engine::SpriteRenderer* TrashCan::body() const { return gameObject().GetComponent<engine::SpriteRenderer>(); }
engine::BoxCollider2D* TrashCan::box() const { return gameObject().GetComponent<engine::BoxCollider2D>(); }

void TrashCan::Awake() {
    manager = GameManagerSingleton::instance;
    // The starting position decides the slot, so a bin must be created exactly at a slot's x.
    columnNumber = transform().position().x;
    if (IsHiddenSlot(columnNumber)) SetActive(frontDumpster, false);

    if (auto* bubble = shield.get()) bubble->gameObject().SetActive(false);
    SetActive(multiplierSign, false);
    if (engine::GameObject* sign = multiplierSign.get()) {
        if (auto* picture = sign->GetComponent<engine::SpriteRenderer>()) signFrontLayer_ = picture->sortingLayerName;
    }
    isMuted = PlayerState::IsSoundMuted();
    // True here means that vibration is switched off, so the callers buzz when the flag is false.
    hasVibration = PlayerState::IsVibrationOff();
    if (auto* gm = manager.get()) {
        isTuto = gm->isTuto;
        level = gm->level;
    }

    if (engine::GameObject* hudObject = runtime().Find("HUD")) hud = hudObject->GetComponent<HudController>();
    scoreText = runtime().Find("ScoreText");
    if (scoreText) {
        if (auto* text = scoreText->GetComponentInChildren<engine::UIText>(true)) text->text = std::to_string(0);
    }

    if (!comboAnimation.empty()) {
        comboAnimationHolder = runtime().Instantiate(comboAnimation, GetComboAnimationPostion());
        SetActive(comboAnimationHolder, false);
    }
    if (!comboExplosion.empty()) {
        comboExplosionHolder = runtime().Instantiate(comboExplosion, GetExplosionAnimationPosition());
        if (comboExplosionHolder) {
            if (auto* fx = comboExplosionHolder->GetComponent<ExplosionFX>()) fx->trashCan = this;
        }
        SetActive(comboExplosionHolder, false);
    }
}

void TrashCan::OnDestroy() {
    // The flame and the explosion follow the bin but are not its children (the ring moves them
    // itself); they go with it.
    if (comboAnimationHolder) comboAnimationHolder->Destroy();
    if (comboExplosionHolder) comboExplosionHolder->Destroy();
}

void TrashCan::Update() {
    // Runs once, on the first Update. Only y changes, so columnNumber, read from x in Awake, stays
    // valid.
    if (!lateInit) {
        lateInit = true;
        if (ConstVars::ScaleFactor() < ConstVars::longScreenAspect) {
            const engine::Vector3 drop{0.0f, -kLongScreenDrop, 0.0f};
            transform().Translate(drop);
            // The flame and the burst are not the bin's children: they come down with it here, or
            // they would stand high until the bin first glides.
            if (comboAnimationHolder) comboAnimationHolder->transform.Translate(drop);
            if (comboExplosionHolder) comboExplosionHolder->transform.Translate(drop);
            if (auto* trigger = box()) trigger->offset.y = kLongScreenBoxOffset;
        }
    }
    UpdateComboTimer();
    MoveTo();
}

// Gives the middle of the trigger box in world space. The box offset is scaled before it is added,
// so x 1.5, offset 0.2 and scale 2 give 1.9. Without a box it is the bin's own x.
float TrashCan::AnchorX() const {
    float x = transform().position().x;
    if (const auto* trigger = box()) x += trigger->offset.x * transform().lossyScale().x;
    return x;
}

engine::Vector3 TrashCan::GetComboAnimationPostion() const {
    const engine::Vector3 at = transform().position();
    return {AnchorX(), at.y - comboAnimOffset, at.z};
}

engine::Vector3 TrashCan::GetExplosionAnimationPosition() const {
    const engine::Vector3 at = transform().position();
    return {AnchorX(), at.y + explosionAnimOffset, at.z};
}

void TrashCan::Vibrate() const {
    if (auto* device = platform::PlatformServices::Current().device) device->Vibrate(kVibrationMs);
}

// ---- Judging ------------------------------------------------------------------------------

void TrashCan::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& bodyObject = other.gameObject();
    GarbageItem* garbage = bodyObject.GetComponent<GarbageItem>();
    const std::string& bodyTag = bodyObject.tag;
    GameManagerSingleton* gm = manager.get();
    // The tutorial ends during a game: what counts is whether it runs now.
    if (gm) isTuto = gm->isTuto;

    // A match counts in a front slot only. Shadow pieces, and objects that carry the tag without
    // being a piece, stop here: they neither score nor reach the game-over test below.
    if (bodyTag == gameObject().tag && IsFrontSlot(columnNumber)) {
        if (!garbage || garbage->isShadow || !gm) return;
        if (SoundManager::instance) SoundManager::instance->PlayTrashCanHit();
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kBounceState);
        gm->GarbageCategoryCounter(garbage->wasteCategory, bodyTag);
        gm->GarbageNameCounter(garbage->wasteName);
        gm->comboItems.clear();
        // This has to come before setScore: it may move the multiplier into this bin and set
        // initCountdown, which setScore reads to choose what to pay.
        initComboCountdown(*garbage);
        setScore(garbage->showComboBonus);
        if (isTuto) RunTutorialHooks(*garbage);
        return;
    }

    // These contacts are ignored: other bins, rain, the floor collider, coins, and anything that
    // is not a piece.
    if (bodyObject.GetComponent<TrashCan>() || bodyTag == "garbageRain" || bodyTag == "floorCollider" || !garbage ||
        garbage->secondTag == "coin") {
        return;
    }

    // A shield takes one wrong piece. Its flag is cleared below, so the next one ends the game
    // unless ActivateShield has run again.
    if (!isShieldActive) {
        if (auto* screen = MainScreenComponent<PlayFieldController>(runtime())) screen->TriggerGameOver(false);
        return;
    }
    if (gm) {
        gm->RemoveComboItems();
        gm->ExplodeCurrentGarbage();
    }
    isShieldActive = false;
    if (auto* bubble = shield.get()) bubble->BreakShield(trashCanType);
}

// ---- Combo countdown and score -------------------------------------------------------------

void TrashCan::initComboCountdown(GarbageItem& garbage) {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    // Starts a countdown when none is running and the manager holds a combo of at least 2. With a
    // count and a multiplier of 3, the bin copies both before the manager goes back to 0 and 1.
    // This catch and the next two then pay 3 each from the bin's copy while the timer lasts.
    if (!initCountdown && gm->totalCombo > 1) {
        initCountdown = true;
        if (!isTuto) {
            if (auto* display = hud.get()) display->ShowComboText();
        }
        startComboExplosionAnimation();
        totalCombo = gm->totalCombo;
        checkCoinBonus(garbage);
        gm->totalCombo = 0;
        gm->IsCombo = false;
        scoreMultiplier = gm->scoreMultiplier;
        gm->scoreMultiplier = 1;
        return;
    }

    if (!isTuto && random().Range(0, 8) == 0) {
        if (auto* display = hud.get()) display->ShowComboText();
    }
    if (gm->IsCombo) {
        gm->IsCombo = false;
        // Reads the manager's totalCombo, so it has to run before a running countdown clears that
        // below. The buzz test has the same need.
        increaseComboCounter(garbage);
    }
    if (gm->totalCombo > 1 && !hasVibration) Vibrate();
    if (initCountdown) {
        // The running countdown pays this catch; a combo the game manager still holds would
        // otherwise live on into the next piece, which would score it or set off a combo of its own.
        gm->totalCombo = 0;
        gm->IsCombo = false;
        gm->scoreMultiplier = 1;
    }
    // setScore sets this once the combo's own catches are used up and time is left. From then on
    // each catch adds one to the count, which setScore takes off again, and lengthens the timer by
    // timerIncrement.
    if (addTimer) {
        totalCombo += 1;
        timer += timerIncrement;
    }
}

void TrashCan::increaseComboCounter(GarbageItem& garbage) {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    switch (gm->totalCombo) {
    case 2: gm->increaseComboTwoCounter(garbage); break;
    case 3: gm->increaseComboThreeCounter(garbage); break;
    case 4: gm->increaseComboFourCounter(garbage); break;
    case 5: gm->totalFiveCombo += 1; break;
    default: break;
    }
}

void TrashCan::setScore(bool showComboBonus) {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    // During a countdown the bin's copy pays, since the manager's multiplier has been put back to
    // 1. An active multiplier doubles it: 3 becomes 6.
    int points = initCountdown ? scoreMultiplier : gm->scoreMultiplier;
    if (isMultiplierActive) points *= 2;
    gm->score += points;
    if (scoreText) {
        if (auto* text = scoreText->GetComponentInChildren<engine::UIText>(true)) text->text = std::to_string(gm->score);
    }
    if (showComboBonus) {
        startComboBonusAnimation(points);
        if (scoreText) {
            if (auto* animator = scoreText->GetComponent<engine::Animator>()) {
                animator->SetTrigger(HudController::kScoreBounceTrigger);
            }
        }
    }

    if (initCountdown) {
        // Each catch uses up one unit of the combo: 3 goes to 2, then 1, then 0. At 0 with time
        // left, addTimer opens the phase in which further catches stretch the countdown at the
        // same multiplier.
        totalCombo -= 1;
        if (totalCombo > 0) return;
        if (timer > 0.0f) {
            addTimer = true;
        } else {
            scoreMultiplier = 1;
        }
        totalCombo = 0;
    } else {
        // Without a countdown the manager's own count is used up instead. It never stays below 0,
        // and the multiplier falls back to 1 when it gets there.
        gm->totalCombo -= 1;
        if (gm->totalCombo <= 0) {
            gm->totalCombo = 0;
            gm->scoreMultiplier = 1;
        }
    }
}

void TrashCan::startComboBonusAnimation(int bonus) {
    HudController* display = hud.get();
    if (!display) return;
    if (isMultiplierActive) {
        display->ShowComboMultiplier(GetExplosionAnimationPosition());
    } else if (initCountdown) {
        display->ShowComboBonus(GetExplosionAnimationPosition(), bonus);
    }
}

void TrashCan::checkCoinBonus(GarbageItem& garbage) {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    const int bonus = gm->checkComboCoinBonus(garbage);
    if (bonus < 1) return;
    // The coins are credited at once and only the popup waits, so the balance does not depend on
    // the routine finishing. The popup's x offset is chosen now from the bin's side: 0.5 for a
    // negative column, 0.8 otherwise.
    saveCoins(bonus);
    StartRoutine(showBonusAfterTime(kCoinPopupDelay, bonus, columnNumber < 0.0f ? 0.5f : 0.8f));
}

void TrashCan::saveCoins(int bonus) { CoinWallet::AddCoins(bonus); }

engine::Routine TrashCan::showBonusAfterTime(float /*time*/, int bonus, float xOffset) {
    co_await engine::WaitSeconds{kCoinPopupDelay};
    // The position is worked out after the wait, so the popup appears where the bin stands by
    // then.
    if (auto* display = hud.get()) display->ShowCoinBonus(GetExplosionAnimationPosition(), bonus, xOffset);
}

void TrashCan::startComboExplosionAnimation() {
    if (!hasVibration) Vibrate();
    if (!isMuted && comboExplosionSFX) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
            source->clip = comboExplosionSFX;
            source->Play();
        }
    }
    if (!comboExplosionHolder) return;
    // The last burst froze this animator at speed 0 when it ended; without the reset the next one
    // would stand still.
    if (auto* animator = comboExplosionHolder->GetComponent<engine::Animator>()) animator->speed = 1.0f;
    comboExplosionHolder->SetActive(true);
    playExplosionColor();
}

void TrashCan::playExplosionColor() {
    if (!comboExplosionHolder) return;
    if (auto* animator = comboExplosionHolder->GetComponent<engine::Animator>()) {
        animator->SetTrigger(ExplosionTrigger(trashCanType));
    }
}

void TrashCan::StartComboFire() {
    if (!comboAnimationHolder) return;
    comboAnimationHolder->SetActive(true);
    if (auto* animator = comboAnimationHolder->GetComponent<engine::Animator>()) animator->Play(ComboFireState(trashCanType));
}

void TrashCan::UpdateComboTimer() {
    if (initCountdown) timer -= time().deltaTime;
    resetComboCountdown();
}

void TrashCan::resetComboCountdown() {
    if (timer > 0.0f) return;
    SetActive(comboAnimationHolder, false);
    initCountdown = false;
    addTimer = false;
    totalCombo = 0;
    // Loaded now for the next countdown. Left at zero or below, it would make the first Update
    // after a new combo clear that combo at once.
    timer = kLaterCountdown;
    scoreMultiplier = 1;
}

// ---- Look ---------------------------------------------------------------------------------

void TrashCan::setTrashCanSpriteOpen() {
    // Passing on the current pixels per unit keeps the picture's scale the same across the swap.
    if (auto* picture = body()) picture->SetSprite(trashCanOpen, picture->sprite.pixelsPerUnit);
    if (frontDumpster) {
        frontDumpster->SetActive(true);
        if (auto* lip = frontDumpster->GetComponent<engine::SpriteRenderer>()) {
            lip->SetSprite(trashCanOpenFront, lip->sprite.pixelsPerUnit);
        }
    }
}

void TrashCan::setTrashCanSpriteClosed() {
    SetActive(frontDumpster, false);
    if (auto* picture = body()) picture->SetSprite(trashCanClosed, picture->sprite.pixelsPerUnit);
}

void TrashCan::ActivateShield() {
    isShieldActive = true;
    // The bubble is inactive after Awake and after a finished burst, so it is switched on before
    // its animations start. The flag protects the bin even without a bubble object.
    if (auto* bubble = shield.get()) {
        bubble->gameObject().SetActive(true);
        bubble->ScaleShield(trashCanType);
    }
}

void TrashCan::ActivateMultiplier(bool activate) {
    isMultiplierActive = activate;
    SetActive(multiplierSign, activate);
    if (!activate || !multiplierSign) return;
    auto* sign = multiplierSign->GetComponent<engine::SpriteRenderer>();
    if (!sign) return;
    const std::string* picture = nullptr;
    switch (trashCanType) {
    case 1: picture = &multiplierGreen; break;
    case 2: picture = &multiplierRed; break;
    case 3: picture = &multiplierYellow; break;
    default: break;
    }
    if (picture) sign->SetSprite(*picture, sign->sprite.pixelsPerUnit);
}

void TrashCan::RemoveTrashCan(bool remove) {
    // Showing the bin again must not bring back a flame or a burst that was not showing when it
    // was hidden, so their states are kept across the hiding.
    if (remove) {
        // Both states are read before the lines below hide the objects. Hiding twice without
        // showing in between would record both as not showing.
        flameShownBeforeRemoval_ = comboAnimationHolder && comboAnimationHolder->activeSelf();
        explosionShownBeforeRemoval_ = comboExplosionHolder && comboExplosionHolder->activeSelf();
        gameObject().SetActive(false);
        SetActive(comboAnimationHolder, false);
        SetActive(comboExplosionHolder, false);
    } else {
        gameObject().SetActive(true);
        SetActive(comboAnimationHolder, flameShownBeforeRemoval_);
        SetActive(comboExplosionHolder, explosionShownBeforeRemoval_);
    }
}
