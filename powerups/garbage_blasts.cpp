/*
 * Puts a blast on a piece and takes the piece out of play at once, leaving its removal for later.
 * After PlayPowerUpExplosion() the caller must remove it, as WaitAndDestroy() does after its
 * pause. ExplodeCurrentGarbage() instead hands the piece to the blast, and recycleExplosionHolder
 * then lets IsExploding() keep a second chain from blasting it again.
 */
#include "powerups/garbage_blasts.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "hud/hud_controller.h"
#include "powerups/recycle_explosion.h"

namespace {

/// Blasts start a little below the piece's centre, where its weight sits.
constexpr float kBlastDrop = 0.3f;
constexpr const char* kShakeTrigger = "shake";

// A piece at height 2.0 gets its blast at 1.7, with x and z unchanged.
engine::Vector3 BlastPosition(const GarbageItem& garbage) {
    return garbage.transform().position() - engine::Vector3{0.0f, kBlastDrop, 0.0f};
}

/// Out of sight and out of the judging: it will be removed, and must not count meanwhile.
void TakeOutOfPlay(GarbageItem& garbage) {
    if (garbage.spriteRenderer) garbage.spriteRenderer->enabled = false;
    if (garbage.collider) garbage.collider->enabled = false;
    garbage.removeBubblesFromGarbage();
}

void ShakeCamera(engine::Runtime& runtime) {
    engine::Camera* camera = engine::Camera::main(runtime);
    if (!camera) return;
    if (auto* animator = camera->gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(kShakeTrigger);
}

} // namespace

namespace GarbageBlasts {

void PlayPowerUpExplosion(GarbageItem& garbage, int bonus) {
    engine::Runtime& runtime = garbage.runtime();
    // A missing template costs only the burst: the shake, the hiding and the points still follow.
    if (!garbage.powerUpExplosion.empty() && runtime.HasTemplate(garbage.powerUpExplosion)) {
        garbage.powerUpExplosionHolder = runtime.Instantiate(garbage.powerUpExplosion, BlastPosition(garbage));
    }
    ShakeCamera(runtime);
    const engine::Vector3 at = garbage.transform().position();
    TakeOutOfPlay(garbage);
    HudController* hud = garbage.hud.get();
    if (!hud) {
        if (engine::GameObject* hudObject = runtime.Find("HUD")) hud = hudObject->GetComponent<HudController>();
    }
    // Only displays the points; the caller adds them to the score.
    if (hud) hud->ShowComboBonus(at, bonus);
}

bool ExplodeCurrentGarbage(GarbageItem& garbage) {
    engine::Runtime& runtime = garbage.runtime();
    TakeOutOfPlay(garbage);
    engine::GameObject* blast = nullptr;
    if (!garbage.recycleExplosion.empty() && runtime.HasTemplate(garbage.recycleExplosion)) {
        blast = runtime.Instantiate(garbage.recycleExplosion, BlastPosition(garbage));
    }
    auto* explosion = blast ? blast->GetComponent<RecycleExplosion>() : nullptr;
    // Also covers a template without a RecycleExplosion: nothing would remove the hidden piece
    // later, so the useless blast goes and the piece is removed here.
    if (!explosion) {
        if (blast) blast->Destroy();
        garbage.removeGarbageFromScene();
        return false;
    }
    explosion->SetGarbageToRemove(garbage);
    // Set only once the blast has taken charge of the piece, so the fallback above never marks it
    // as exploding.
    garbage.recycleExplosionHolder = blast;
    return true;
}

bool IsExploding(const GarbageItem& garbage) { return static_cast<bool>(garbage.recycleExplosionHolder); }

} // namespace GarbageBlasts
