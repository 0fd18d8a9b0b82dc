#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
} // namespace engine

class GameManagerSingleton;
class GarbageItem;
class HudController;
class ShieldParticles;

/// A recycling bin at the bottom of the play field. It judges every piece that falls into it: a
/// piece of its colour scores and feeds the combo countdown, any other piece ends the game unless a
/// shield takes it. Four bins stand in a ring of slots that the player turns (see the ring methods).
class TrashCan : public engine::Component {
public:
    // ---- Set up with the art ---------------------------------------------------------------
    /// Resource paths of the open bin, the closed bin and the open bin's front lip.
    std::string trashCanOpen;
    std::string trashCanClosed;
    std::string trashCanOpenFront;
    /// Draws the front lip over the garbage falling in; shown only while the bin is open.
    engine::ObjectHandle frontDumpster;
    /// Templates of the combo flame and the combo explosion.
    std::string comboAnimation;
    std::string comboExplosion;
    std::shared_ptr<const engine::AudioClip> comboExplosionSFX;
    engine::ComponentHandle<ShieldParticles> shield;
    /// The sign shown while points are doubled; `multiplier` is its own picture, the coloured ones
    /// replace it on green, red and yellow bins.
    engine::ObjectHandle multiplierSign;
    std::string multiplier;
    std::string multiplierGreen;
    std::string multiplierRed;
    std::string multiplierYellow;
    /// Ring neighbours: the bin before and the bin after this one.
    engine::ComponentHandle<TrashCan> trailingDumpster;
    engine::ComponentHandle<TrashCan> headerDumpster;
    /// Colour index: 1 green, 2 red, 3 yellow, 4 blue; the object's tag says the same.
    int trashCanType = 1;

    // ---- State -----------------------------------------------------------------------------
    /// The slot the bin stands in or glides to. Taken from where the bin is made.
    float columnNumber = 0.0f;
    int level = 0;
    /// Seconds left in the combo countdown; the first countdown of a bin is longer than the rest.
    float timer = kFirstCountdown;
    float timerIncrement = 1.0f;
    bool initCountdown = false;
    /// The combo's pieces are all in: each further catch extends the countdown.
    bool addTimer = false;
    /// Pieces of this bin's combo still to come in.
    int totalCombo = 0;
    /// Points per catch while the countdown runs.
    int scoreMultiplier = 1;
    bool isShieldActive = false;
    bool isMultiplierActive = false;
    bool isTuto = false;
    /// True when the stored vibration setting is non-zero, which means vibration is off.
    bool hasVibration = false;
    bool isMuted = false;
    bool lateInit = false;
    float comboAnimOffset = 0.6f;
    float explosionAnimOffset = 0.4f;
    /// Direction of the last switch: 1 right, 0 left.
    int switchDirection = 0;
    bool moveDumpster = false;
    float comboXAnimOffset = 0.02f;

    engine::ComponentHandle<GameManagerSingleton> manager;
    engine::ComponentHandle<HudController> hud;
    engine::ObjectHandle scoreText;
    engine::ObjectHandle comboAnimationHolder;
    engine::ObjectHandle comboExplosionHolder;

    static constexpr float kFirstCountdown = 3.0f;
    static constexpr float kLaterCountdown = 2.0f;
    static constexpr float kGlideStep = 0.5f;
    static constexpr float kCoinPopupDelay = 0.5f;
    static constexpr const char* kBounceState = "TrashCanBounce";
    static constexpr const char* kFrontLayer = "TrashCan";
    static constexpr const char* kHiddenLayer = "Behind";
    static constexpr engine::Color kHiddenTint{0.4f, 0.4f, 0.4f, 1.0f};

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    // ---- Scoring ---------------------------------------------------------------------------
    void setScore(bool showComboBonus);
    void initComboCountdown(GarbageItem& garbage);
    void increaseComboCounter(GarbageItem& garbage);
    void checkCoinBonus(GarbageItem& garbage);
    void saveCoins(int bonus);
    engine::Routine showBonusAfterTime(float time, int bonus, float xOffset);
    void startComboExplosionAnimation();
    void playExplosionColor();
    void startComboBonusAnimation(int bonus);
    void UpdateComboTimer();
    void resetComboCountdown();
    /// Shows the flame in the bin's colour; the explosion calls it when it has played.
    void StartComboFire();

    // ---- Look ------------------------------------------------------------------------------
    void setTrashCanSpriteOpen();
    void setTrashCanSpriteClosed();
    void ActivateShield();
    void ActivateMultiplier(bool activate);
    void RemoveTrashCan(bool remove);
    engine::Vector3 GetComboAnimationPostion() const;
    engine::Vector3 GetExplosionAnimationPosition() const;

    // ---- Ring ------------------------------------------------------------------------------
    void moveTrashCan(int direction);
    void moveTrashCanRightLevel2();
    void moveTrashCanLeftLevel2();
    void MoveItemSideways(float column, float yPosition);
    /// A bin in a hidden slot is dimmed and drawn behind the front bins, with its lip and its sign.
    void ShowSlotLook(bool front);
    void MoveTo();
    void ManageDumpsterChange(const TrashCan& link);
    void ManageShieldActiveBasic(const TrashCan& link);

    // ---- Tutorial --------------------------------------------------------------------------
    void trashCanTuto();
    void tutoLastStep();

    /// The slot is one of the two under the garbage columns.
    static bool IsFrontSlot(float column);
    static bool IsHiddenSlot(float column);
    /// The flame state of a colour.
    static const char* ComboFireState(int type);
    static const char* ExplosionTrigger(int type);

private:
    /// The layer the template gave the multiplier sign, where a front bin shows it.
    std::string signFrontLayer_;

    float AnchorX() const;
    void Vibrate() const;
    void RunTutorialHooks(const GarbageItem& garbage);
    bool IsWrapping() const;
    engine::SpriteRenderer* body() const;
    engine::BoxCollider2D* box() const;

    bool flameShownBeforeRemoval_ = false;
    bool explosionShownBeforeRemoval_ = false;
};
