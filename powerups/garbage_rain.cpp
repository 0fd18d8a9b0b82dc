#include "powerups/garbage_rain.h"

#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "garbage/garbage_item.h"

namespace {

constexpr const char* kThrowerName = "Dino";

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

} // namespace

void GarbageRain::Awake() {
    garbageRainHolder.clear();
    SwitchFieldColliders(false);
    if (!groundCollider.empty() && runtime().HasTemplate(groundCollider)) {
        ground_ = runtime().Instantiate(groundCollider, kGroundPosition);
    }
    timeInSecs = timeBetweenGarbage;
    if (const GameManagerSingleton* gm = GameManagerSingleton::instance) totalGarbage -= gm->score / kPointsPerPieceSpared;
    MakePiece();
}

void GarbageRain::Update() {
    if (totalGarbage <= 0) return;
    timeInSecs -= time().deltaTime;
    if (timeInSecs >= 0.0f) return;
    MakePiece();
    // The overshoot counts towards the next piece, or frames would round every wait up and the
    // rain would come slower than one piece a tenth of a second.
    timeInSecs += timeBetweenGarbage;
    --totalGarbage;
}

void GarbageRain::OnDestroy() { RemoveGarbageRain(); }

void GarbageRain::MakePiece() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (!gm) return;
    const float x = random().Range(-kRainHalfWidth, kRainHalfWidth);
    if (GarbageItem* piece = gm->createGarbageForRainAtposition({x, kRainHeight, 0.0f})) garbageRainHolder.emplace_back(piece);
}

void GarbageRain::RemoveGarbageRain() {
    for (const auto& handle : garbageRainHolder) {
        if (GarbageItem* piece = handle.get()) {
            // Inactive at once: out of the physics and off the screen before the end of the frame.
            piece->gameObject().SetActive(false);
            piece->gameObject().Destroy();
        }
    }
    garbageRainHolder.clear();
    totalGarbage = 0;
    if (engine::GameObject* ground = ground_.get()) {
        ground->SetActive(false);
        ground->Destroy();
    }
    ground_ = {};
    // The next game needs its floor: without it a piece left in the centre column would never end it.
    SwitchFieldColliders(true);
}

void GarbageRain::SwitchFieldColliders(bool on) {
    if (on != fieldCollidersOff_) return; // already so
    fieldCollidersOff_ = !on;
    SetActive(boxCollider, on);
    SetActive(floorCollider, on);
    if (engine::GameObject* thrower = runtime().Find(kThrowerName)) {
        // The thrower stands in the rain's way; its own box would stop the pieces mid-air.
        if (auto* box = thrower->GetComponent<engine::Collider>()) box->enabled = on;
    }
}
