#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

class GameManagerSingleton;
class HudController;
class TutorialHand;

/// One piece of garbage: it waits in the thrower's hand, flies an arc into the centre column, falls,
/// and answers the player: a sideways swipe moves it one column towards a bin, a tap sends it down
/// with the same-colour pieces stacked above it. Every landed piece reads the touch itself. Its
/// colour is its tag ("GarbageType1" to "GarbageType4").
class GarbageItem : public engine::Component {
public:
    using ShadowGarbageDel = std::function<void()>;

    /// Below this height a piece has left the play field.
    static constexpr float kRemoveBelowY = -6.0f;
    /// Part of the screen height, from the bottom, where sideways swipes turn the bins instead.
    static constexpr float kBinSwipeStrip = 0.149f;
    /// World units per second of a one-column move (doubled in slow motion).
    static constexpr float kSidewaysSpeed = 17.0f;
    /// How far above its start a throw hops, in world units.
    static constexpr float kArcHop = 0.65f;
    static constexpr float kNormalSwipeDownSpeed = -25.0f;
    /// Extra downward velocity a rain piece gains per second, on top of gravity.
    static constexpr float kRainPull = 10.0f;

    engine::ComponentHandle<GameManagerSingleton> manager;
    int level = 0;
    bool isTuto = false;
    engine::ComponentHandle<HudController> hud;

    /// The column the piece is in or moving to: 0, or the left or right column's x.
    float column = 0.0f;
    /// Vertical speed in world units per second, negative is down.
    float speed = 0.0f;
    bool isArcFinished = false;
    /// A one-column move runs.
    bool moveGarbage = false;
    /// The piece has been sent down.
    bool isAccelerated = false;
    float swipeDownSpeed = kNormalSwipeDownSpeed;
    /// The piece belongs to a same-colour stack that reaches the lowest piece; never cleared.
    bool linkToBottomGarbage = false;
    /// Pixels of horizontal travel that make a sideways swipe.
    float minSwipeDistX = 50.0f;
    /// Pixels from the bottom of the screen reserved for swipes of the bin row.
    float screenOffset = 0.0f;
    /// Where the current touch began, in pixels.
    engine::Vector2 startPos;
    /// This piece saw the current touch begin.
    bool mouseDown = false;
    /// The tutorial holds this piece still.
    bool stopGarbge = false;
    /// The tutorial hold may still happen; it happens once per piece.
    bool testGarbageCondition = true;
    /// The tutorial has accepted a swipe of this piece.
    bool tutoSwipe = false;
    bool isRain = false;

    /// The template the piece was made from; its guide pieces are made from it too.
    std::string templateName;
    engine::Rigidbody2D* rigidBody = nullptr;
    engine::CircleCollider2D* collider = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    /// Templates of the bubble behind the piece, the trail of a piece sent down, the bomb blast and
    /// the chain blast.
    std::string garbageBubble;
    std::string accelFX;
    std::string powerUpExplosion;
    std::string recycleExplosion;
    /// Bubble pictures: entries 0 to 3 by colour, entry 4 the neutral one of master.
    std::vector<std::string> garbageBubbles;
    engine::ObjectHandle garbageBubbleHolder;
    engine::ObjectHandle accelFxHolder;
    engine::ObjectHandle powerUpExplosionHolder;
    engine::ObjectHandle recycleExplosionHolder;

    int wasteCategory = -1;
    int wasteName = -1;
    /// "coin" for a coin piece, else empty.
    std::string secondTag;
    /// The piece led a combo or was sent down alone: its bin shows a points popup.
    bool showComboBonus = false;

    // ---- Guide pieces of the tutorial ----------------------------------------------------------------
    engine::ComponentHandle<GarbageItem> shadowGarbage;
    bool isShadow = false;
    bool isShadowDown = false;
    bool canCreateShadow = true;
    bool canCreateShadowDown = true;
    engine::ComponentHandle<GarbageItem> firstRedGarbage;
    bool isSecondRedTutoGarbage = false;
    /// What a guide piece calls when its move has ended.
    ShadowGarbageDel methodCall;
    /// Seconds of a guide piece's move.
    float movementTime = 0.05f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    // ---- Flight and falling -----------------------------------------------------------------------------
    /// Throws the piece along its arc into the centre column.
    void MoveGarbageInArc();
    /// End of the throw.
    void archFinished();
    void MoveItemDownwards();

    // ---- Touch -------------------------------------------------------------------------------------------
    void SwipeDetection();
    void manageGarbageSwipes(float swipeValue);
    void swipeGarbage(float swipeValue);
    void manageGarbageMovement(float posX, float garbageSwipeToColumn, const std::string& garbageTag, float swipeValue);
    void MoveGarbageLeft();
    void MoveGarbageRight();
    void moveGarbageSideways();
    void ExternalSwipeGarbageDown();

    // ---- Combos --------------------------------------------------------------------------------------------
    /// Sends the piece down and forms the combo of the same-colour run above the lowest piece.
    void SwipeGarbageDown();
    void playGarbageAccelColor();
    void manageLinkToBottomGarbage();

    // ---- Creation helpers ------------------------------------------------------------------------------------
    void setCoinTag();
    void createGarbageBubble();
    void setGarbageBubbleColor();
    /// Shows the picture at the resource path; an empty path keeps the current one.
    void SetPicture(const std::string& path);

    // ---- Removal ------------------------------------------------------------------------------------------------
    void removeGarbageFromScene();
    void removeBubblesFromGarbage();
    /// Entry `itemIndex` of the game manager's swipe list, or null.
    GarbageItem* getGarbageListItem(int itemIndex) const;

    // ---- Guide pieces -----------------------------------------------------------------------------------------------
    void createShadowPath();
    void createShadowPathDown();
    void moveShadowGarbageSideWays();
    void checkShadowGarbagePosition(int tutoState, float columnNumber);
    engine::Routine MoveShadowGarbage(engine::Vector3 destination, ShadowGarbageDel callBack);
    void destroyShadowGarbage();
    void setShadowColor(engine::Color color);
    void startSecondGarbageShadow();
    void startSecondGarbageShadowDown(TutorialHand* handTuto);

    /// The piece stands in (or is moving to) a side column.
    bool IsInSideColumn() const;

private:
    GameManagerSingleton* Manager() const;
    /// Accelerates the piece: from now on it falls at swipeDownSpeed and answers no touch.
    void Accelerate();
    void TutorialFrameHooks();
    void TutorialSwipe(float direction);
    /// A copy of this piece to serve as its guide, half transparent and out of every list.
    GarbageItem* MakeGuideCopy(engine::Vector3 position);
    int SwipeListIndex() const;
};
