/*
 * Follows one touch from its start to its end and, when it began low enough and moved far enough
 * sideways, asks the bin controller to turn the ring. Update keeps the start point between frames,
 * and mouseDown lets each start count for one swipe at most.
 */
#include "bins/trash_can_swiper.h"

#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "bins/bin_row_controller.h"
#include "core/game_manager_singleton.h"

#include <cmath>

void TrashCanSwiper::Awake() {
    LongScreenResizer::Awake();
    screenOffset = kStripShare * static_cast<float>(runtime().screenHeight());
}

void TrashCanSwiper::Start() {
    if (!mainScreen) mainScreen = MainScreenComponent<BinRowController>(runtime());
}

void TrashCanSwiper::Update() {
    BinRowController* screen = mainScreen;
    if (screen && screen->IsPaused()) return;
    if (input().touchCount() == 0) return;
    const engine::Touch& touch = input().GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        startPos = touch.position;
        mouseDown = true;
        return;
    }
    if (touch.phase != engine::TouchPhase::Ended || touch.fingerId != 0 || !mouseDown) return;
    mouseDown = false;
    const float dx = touch.position.x - startPos.x;
    // Only the start height matters: on a screen 2000 pixels high the touch must begin at y = 302
    // or lower.
    if (startPos.y > screenOffset || std::fabs(dx) <= minSwipeDistX || !screen) return;
    if (dx > 0.0f) {
        screen->switchCansButtonPressed(1);
        return;
    }
    const GameManagerSingleton* gm = GameManagerSingleton::instance;
    // During the tutorial a leftward swipe does nothing; a rightward one has already returned
    // above.
    if (gm && gm->isTuto) return;
    screen->switchCansButtonPressed(0);
}
