/*
 * Runs the thrower from its walk on the menu to the throwing of garbage, and dresses it in the
 * stored costume. GameStarAnimation raises gameStart, the end of the current walk leads to
 * ArriveForGame, and startThrowingGarbage then sets canThrowGarbage, unless a tutorial or
 * challenge holds it back. From there Update asks the game manager for pieces, while animation
 * events release them and swap the pictures. The walks share walking_, which is raised before a
 * MoveTo starts and lowered when it ends.
 */
#include "thrower/dino_controller.h"

#include "catalogue/costume_model.h"
#include "catalogue/sprite_from_texture.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "platform/storage/preference_store.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/sound_manager.h"
#include "thrower/objectives_panel_opener.h"

namespace {

// Gives null both for a vanished object and for one without a renderer, so callers need a single
// test.
engine::SpriteRenderer* PictureOf(const engine::ObjectHandle& handle) {
    engine::GameObject* object = handle.get();
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

} // namespace

void DinoController::Awake() {
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
}

void DinoController::Start() {
    manager = GameManagerSingleton::instance;
    initDinoCostume();
}

void DinoController::Update() {
    if (!canThrowGarbage) return;
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    GarbageItem* current = garbage.get();
    // A piece removed during this frame is gone for the thrower already: the next throw comes now.
    if (current && current->gameObject().destroyRequested()) current = nullptr;
    if (current) {
        // With a separation of 2 and the thrower at y 2.6, the next piece is made once the last
        // one is below 0.6.
        if (current->transform().position().y < transform().position().y - gm->garbageSeparation) gm->CreateGarbageItems();
        return;
    }
    gm->CreateGarbageItems();
}

void DinoController::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kReleaseEvent) {
        ThrowGarbage();
    } else if (eventName == kHandsUpEvent) {
        OnHandsUpAnimation();
    } else if (eventName == kIdleStartEvent) {
        OnIdleStart();
    }
}

// ---- Walking on the menu ------------------------------------------------------------------------------

void DinoController::PlayDinoWalk() {
    if (anim) anim->Play(kWalkState);
    // Ends the earlier loop first; two loops would both start walks and both wait on the same
    // walking_ flag.
    StopRoutine(movementRoutine_);
    movementRoutine_ = StartRoutine(StartMovement());
}

engine::Routine DinoController::StartMovement() {
    // Must come before the position is read, since both end points take their height from it.
    SetLongScreenPos();
    const engine::Vector3 here = transform().position();
    const engine::Vector3 left{leftLimit, here.y, here.z};
    const engine::Vector3 right{rightLimit, here.y, here.z};
    for (;;) {
        // MoveTo only lowers this flag, so it has to be raised here; otherwise the wait below
        // would pass at once and the opposite walk would start on top of this one.
        walking_ = true;
        StartRoutine(MoveTo(left, leftScale));
        co_await engine::WaitUntil{[this] { return !walking_; }};
        walking_ = true;
        StartRoutine(MoveTo(right, rightScale));
        co_await engine::WaitUntil{[this] { return !walking_; }};
    }
}

void DinoController::MoveDinoLeft() {
    walking_ = true;
    StartRoutine(MoveTo({leftLimit, transform().position().y, transform().position().z}, leftScale));
}

void DinoController::MoveDinoRight() {
    walking_ = true;
    StartRoutine(MoveTo({rightLimit, transform().position().y, transform().position().z}, rightScale));
}

// Blends from wherever the thrower stands, so a walk may begin anywhere. With the default 0.05 and
// 0.0006 there are 84 steps, and the last blend is 0.0498 / 0.05 = 0.996, which ends the walk just
// short of the destination.
engine::Routine DinoController::MoveTo(engine::Vector3 destination, float scale) {
    SetLongScreenPos();
    const engine::Vector3 start = transform().position();
    // Steps of lerpTime, each at least a frame: the walk is counted in frames, not in seconds.
    for (float elapsed = 0.0f; elapsed < movementTime; elapsed += lerpTime) {
        transform().SetPosition(engine::Vector3::Lerp(start, destination, elapsed / movementTime));
        co_await engine::WaitSeconds{lerpTime};
    }
    // The turn comes on arrival, not at departure: the negative leftScale mirrors the picture at
    // the left end, so it faces right, ready for the way back.
    SetDinoScale(scale);
    walking_ = false;
    if (gameStart) ArriveForGame();
}

// Reached from the end of a walk or straight from GameStarAnimation. In objectives mode it only
// stands the thrower still and opens the panel; throwing then waits for a separate call to
// startThrowingGarbage.
void DinoController::ArriveForGame() {
    if (isObjectivesMode) {
        if (anim) anim->Play(kIdleState);
        if (auto* menu = runtime().FindWithTag("MainMenu")) {
            if (auto* opener = menu->GetComponent<ObjectivesPanelOpener>()) opener->ShowObjectivesPanel(true);
        }
        return;
    }
    startThrowingGarbage(true);
}

void DinoController::GameStarAnimation(bool canStartGame) {
    // Stops the loop that would order further walks. A MoveTo already under way is a routine of
    // its own, and its end picks up gameStart.
    StopRoutine(movementRoutine_);
    movementRoutine_ = 0;
    checkNumberOfPlays();
    // The handle is filled in Start, so the singleton serves calls that come earlier.
    GameManagerSingleton* gm = manager ? manager.get() : GameManagerSingleton::instance;
    if (gm && gm->isTuto) {
        if (auto* pause = runtime().Find("Pause")) {
            pause->SetActive(false);
        } else {
            engine::Log::Info("Pause button object not found: no active object named Pause");
        }
    }
    if (!canStartGame) isObjectivesMode = true;
    gameStart = true;
    // Between two walks there is no walk to finish: the game starts where the thrower stands, or
    // it would never start at all.
    if (!walking_) ArriveForGame();
}

void DinoController::startThrowingGarbage(bool /*restartTime*/) {
    // Cleared so that the end of a later walk does not start the game again.
    gameStart = false;
    if (anim) anim->Play(kIdleState);
    GameManagerSingleton* gm = manager ? manager.get() : GameManagerSingleton::instance;
    if (!gm) return;
    if (gm->isTuto) {
        // The tutorial makes its own pieces and turns throwing on when it ends.
        if (!difficultySelection.empty()) runtime().Instantiate(difficultySelection, {});
        return;
    }
    canThrowGarbage = true;
}

void DinoController::checkNumberOfPlays() { PlayerState::CountGamePlayed(); }

// ---- Throwing -----------------------------------------------------------------------------------------------

engine::Vector3 DinoController::getDinoGarbagePosition() const {
    const engine::Vector3 p = transform().position();
    // The hand on the side the thrower faces; the picture faces left unless mirrored.
    const float x = transform().localScale.x < 0.0f ? p.x + kHandOffsetX : p.x - kHandOffsetX;
    return {x, p.y - kHandOffsetY, p.z};
}

void DinoController::PlayThrowAmnimation() {
    // Counted here and compared in OnHandsUpAnimation: with faceChangeSteps at 3, the hands-up
    // mark of the third throw changes the face and restarts the count.
    ++faceCounter;
    if (anim) anim->SetTrigger(kThrowTrigger);
}

void DinoController::ThrowGarbage() {
    if (GarbageItem* piece = garbage.get()) piece->MoveGarbageInArc();
    ShowCostumePicture(costumeFrame2);
}

void DinoController::OnHandsUpAnimation() {
    if (faceCounter != faceChangeSteps) return;
    faceCounter = 0;
    // Play faces start at entry 1, so a list holding only the game-over face has nothing to pick
    // from.
    if (faceList.size() < 2) return;
    const int face = random().Range(1, static_cast<int>(faceList.size()));
    if (auto* picture = PictureOf(dinoFace)) picture->SetSprite(faceList[static_cast<std::size_t>(face)]);
}

void DinoController::OnIdleStart() { ShowCostumePicture(costumeFrame1); }

void DinoController::ShowCostumePicture(const engine::Sprite& picture) {
    // A costume without this picture keeps showing the one before.
    if (!picture.valid()) return;
    if (auto* renderer = PictureOf(costume)) renderer->sprite = picture;
}

void DinoController::PlayGameOverDino() {
    if (!faceList.empty()) {
        if (auto* picture = PictureOf(dinoFace)) picture->SetSprite(faceList.front());
    }
    // Nothing in this class puts the speed back; a caller does that through SetDinoAnimationSpeed.
    SetDinoAnimationSpeed(2.0f);
}

void DinoController::SetDinoAnimationSpeed(float speed) {
    if (anim) anim->speed = speed;
}

void DinoController::SetDinoScale(float scale) { transform().localScale.x = scale; }

void DinoController::SetLongScreenPos() {
    if (ConstVars::ScaleFactor() >= ConstVars::longScreenAspect) return;
    engine::Vector3 p = transform().position();
    p.y = kLongScreenY;
    // Sets a fixed height rather than shifting it, so calling this at every walk does no harm.
    transform().SetPosition(p);
}

// ---- Costume ---------------------------------------------------------------------------------------------------

void DinoController::initDinoCostume() {
    const CostumeInUse stored = PlayerState::CurrentCostume();
    if (stored.isDefault()) {
        const CostumeModel standard(kDefaultCostumeIdle, kDefaultCostumeJump);
        // This also writes the default costume to the preferences, because setCostumeFrames ends
        // by saving.
        setCostumeFrames(&standard);
        return;
    }
    CostumeModel record(stored.idle, stored.jump);
    record.faceLayerFront = stored.faceFront;
    setCostumeFrames(&record);
}

void DinoController::setCostumeFrames(const CostumeModel* costumeData) {
    if (costumeData) {
        if (auto* object = costume.get()) object->SetActive(true);
        if (auto* face = PictureOf(dinoFace)) face->sortingLayerName = costumeData->faceLayerFront ? "DinoFaceFront" : "DinoFaces";
        costumeFrame1 = SpriteFromTexture::SpriteFromTexture2D(runtime(), costumeData->frame1);
        costumeFrame2 = SpriteFromTexture::SpriteFromTexture2D(runtime(), costumeData->frame2);
        ShowCostumePicture(costumeFrame1);
    } else if (auto* object = costume.get()) {
        // Both frames stay loaded, so later animation events still find them although the object
        // is hidden.
        object->SetActive(false);
    }
    saveCostumeData(costumeData);
}

void DinoController::saveCostumeData(const CostumeModel* data) {
    platform::PreferenceStore& prefs = StoredPreferences::Store();
    if (!data) {
        // Only the idle entry is blanked; the jump picture and the face flag keep their last
        // stored values.
        prefs.SetString(costume1Key, "");
        return;
    }
    prefs.SetString(costume1Key, data->frame1);
    prefs.SetString(costume2Key, data->frame2);
    prefs.SetInt(faceFrontKey, data->faceLayerFront ? 1 : 0);
}

// ---- Wardrobe shortcut -------------------------------------------------------------------------------------------

void DinoController::OnTapped() {
    if (!canOpenCostumes) return;
    const GameManagerSingleton* gm = manager ? manager.get() : GameManagerSingleton::instance;
    if (gm && gm->tutoVideo) return;
    // The tap works as a toggle: an open wardrobe is closed and nothing else happens. Otherwise
    // the other two menus are removed before the wardrobe is made.
    if (auto* open = runtime().FindWithTag("storeMenu")) {
        open->Destroy();
        return;
    }
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    if (auto* other = runtime().FindWithTag("OtherGamesMenu")) other->Destroy();
    if (auto* options = runtime().FindWithTag("OptionsMenu")) options->Destroy();
    if (!storeMenu.empty()) runtime().Instantiate(storeMenu, {});
}
