/*
 * Gathers the registration of the demo and the development screens into one call, handing the same
 * runtime to each module in turn. A new development screen needs its own call here to be
 * registered along with the rest.
 */
#include "app/dev/dev_screens.h"

#include "app/demo/demo_screen.h"
#include "app/dev/bins_dev_screen.h"
#include "app/dev/challenge_dev_screens.h"
#include "app/dev/play_dev_screen.h"
#include "app/dev/power_ups_dev_screen.h"
#include "app/dev/rate_popup_dev_screen.h"
#include "app/dev/rewards_dev_screen.h"
#include "app/dev/services_dev_screens.h"

namespace app {

void RegisterDevScreens(engine::Runtime& runtime) {
    RegisterDemoScreen(runtime);
    RegisterPlayDevScreen(runtime);
    RegisterBinsDevScreen(runtime);
    RegisterPowerUpsDevScreens(runtime);
    RegisterRewardsDevScreens(runtime);
    RegisterRatePopupDevScreen(runtime);
    RegisterChallengeDevScreens(runtime);
    RegisterServicesDevScreens(runtime);
}

} // namespace app
