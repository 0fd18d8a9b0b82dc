/*
 * Passes vibration and screen-wake requests to the page, dropping a duration of zero or less and
 * an empty pattern before they reach it.
 */
#include "platform/web/web_device_services.h"

#include "platform/web/browser_glue.h"

namespace platform {

void WebDeviceServices::Vibrate(int milliseconds) {
    if (milliseconds > 0) binwhirl_glue_vibrate(milliseconds);
}

void WebDeviceServices::VibratePattern(std::span<const int> onOffMilliseconds) {
    if (!onOffMilliseconds.empty()) {
        binwhirl_glue_vibrate_pattern(onOffMilliseconds.data(), static_cast<int>(onOffMilliseconds.size()));
    }
}

void WebDeviceServices::KeepDisplayAwake(bool awake) { binwhirl_glue_keep_awake(awake ? 1 : 0); }

} // namespace platform
