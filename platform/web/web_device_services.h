#pragma once

#include "platform/sdl/sdl_device_services.h"

namespace platform {

/// Device services in a browser: SDL's for addresses and language, the page's for the motor
/// (navigator.vibrate) and for keeping the screen on (the wake lock), which SDL has no driver for.
class WebDeviceServices final : public SdlDeviceServices {
public:
    using SdlDeviceServices::SdlDeviceServices;

    void Vibrate(int milliseconds) override;
    void VibratePattern(std::span<const int> onOffMilliseconds) override;
    void KeepDisplayAwake(bool awake) override;
};

} // namespace platform
