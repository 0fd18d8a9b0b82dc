/*
 * Passes the one runtime on to both registration functions, popup first.
 */
#include "progression/reward_prefabs.h"

void RegisterRewardPrefabs(engine::Runtime& runtime) {
    RegisterDailyPopupPrefab(runtime);
    RegisterGiftScreenPrefab(runtime);
}
