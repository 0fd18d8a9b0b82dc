#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/resources/sprite.h"
#include "progression/preference_keys.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

class CostumeModel;
class GameManagerSingleton;
class GarbageItem;

/// The thrower at the top of the play field. On the menu it walks to and fro; once a game is asked
/// for it finishes its walk, stands and throws: it asks the game manager for the next piece whenever
/// the last one has fallen far enough, and lets go of it at the release moment of its throw. It
/// wears the costume the player chose, remembered between runs, and pulls a new face now and then.
class DinoController : public engine::Component {
public:
    static constexpr const char* costume1Key = DinoControllerKeys::costume1Key;
    static constexpr const char* costume2Key = DinoControllerKeys::costume2Key;
    static constexpr const char* faceFrontKey = DinoControllerKeys::faceFrontKey;

    static constexpr const char* kDefaultCostumeIdle = "Costumes/Idle/cos_hoodie_idle";
    static constexpr const char* kDefaultCostumeJump = "Costumes/Jumping/cos_hoodie_jump";

    // Animator states and trigger, and the event marks the throw and idle clips carry.
    static constexpr const char* kWalkState = "DinoWalk";
    static constexpr const char* kIdleState = "DinoIdle";
    static constexpr const char* kThrowTrigger = "dinoThrow";
    static constexpr const char* kReleaseEvent = "ThrowGarbage";
    static constexpr const char* kHandsUpEvent = "OnHandsUpAnimation";
    static constexpr const char* kIdleStartEvent = "OnIdleStart";

    /// Height of the thrower on screens narrower than the long-screen aspect.
    static constexpr float kLongScreenY = 2.05f;
    /// The hand holds a new piece this far to the side the thrower faces, and this far down.
    static constexpr float kHandOffsetX = 0.5f;
    static constexpr float kHandOffsetY = 0.5f;

    engine::ComponentHandle<GameManagerSingleton> manager;
    engine::Animator* anim = nullptr;
    /// Entry 0 is the game-over face; entries 1 and up are the faces of play. Resource paths.
    std::vector<std::string> faceList;
    engine::ObjectHandle dinoFace;
    engine::ObjectHandle costume;
    /// The costume's idle picture and its throwing (jumping) picture.
    engine::Sprite costumeFrame1;
    engine::Sprite costumeFrame2;
    /// Templates of the wardrobe and of the first game's difficulty choice.
    std::string storeMenu;
    std::string difficultySelection;
    /// The last piece made for the thrower.
    engine::ComponentHandle<GarbageItem> garbage;
    bool canThrowGarbage = false;
    /// A game has been asked for: throwing starts when the current walk ends.
    bool gameStart = false;
    bool isObjectivesMode = false;
    /// Tapping the thrower opens the wardrobe.
    bool canOpenCostumes = false;
    /// Level code of the game being played.
    int level = 0;
    /// Nominal length of one walk and the blend step of one walk frame.
    float movementTime = 0.05f;
    float lerpTime = 0.0006f;
    float leftLimit = -0.65f;
    float rightLimit = 0.65f;
    float leftScale = -0.9f;
    float rightScale = 0.9f;
    int faceCounter = 0;
    int faceChangeSteps = 3;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAnimationEvent(const std::string& eventName) override;
    /// The wardrobe shortcut.
    void OnTapped() override;

    void PlayDinoWalk();
    void MoveDinoLeft();
    void MoveDinoRight();
    /// A game has been asked for; false marks a challenge game, which waits for its panel.
    void GameStarAnimation(bool canStartGame);
    void startThrowingGarbage(bool restartTime);
    /// Kept for the tutorial's last message; the cadence needs no start time.
    void setStartTime() {}
    void ThrowGarbage();
    engine::Vector3 getDinoGarbagePosition() const;
    void PlayThrowAmnimation();
    void OnHandsUpAnimation();
    void OnIdleStart();
    void costumeAnimationStart() { OnIdleStart(); }
    void PlayGameOverDino();
    void SetDinoAnimationSpeed(float speed);
    void SetDinoScale(float scale);
    void SetLongScreenPos();
    void initDinoCostume();
    /// Puts the costume on and stores it; null takes the costume off (not remembered).
    void setCostumeFrames(const CostumeModel* costumeData);
    void saveCostumeData(const CostumeModel* data);
    void checkNumberOfPlays();

    /// True while a walk is under way.
    bool isWalking() const { return walking_; }

private:
    engine::Routine StartMovement();
    engine::Routine MoveTo(engine::Vector3 destination, float scale);
    /// What the end of a walk does once a game has been asked for.
    void ArriveForGame();
    void ShowCostumePicture(const engine::Sprite& picture);

    engine::RoutineId movementRoutine_ = 0;
    bool walking_ = false;
};
