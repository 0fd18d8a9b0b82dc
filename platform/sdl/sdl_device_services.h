#pragma once

#include "platform/services/device_services.h"

#include <memory>
#include <string>
#include <string_view>

struct _SDL_Haptic;

namespace platform {

class HapticPatternPlayer;

/// Device services of the desktop (and of any other SDL target): rumble, the default browser or
/// mail program, the user's language, the screen saver. Needs a live SdlContext.
class SdlDeviceServices : public DeviceServices {
public:
    explicit SdlDeviceServices(std::string applicationVersion);
    ~SdlDeviceServices() override;

    SdlDeviceServices(const SdlDeviceServices&) = delete;
    SdlDeviceServices& operator=(const SdlDeviceServices&) = delete;

    void Vibrate(int milliseconds) override;
    void VibratePattern(std::span<const int> onOffMilliseconds) override;
    /// Only http, https and mailto addresses: content must not be able to start other handlers.
    bool OpenAddress(const std::string& address) override;
    std::string DeviceLanguageCode() override;
    void KeepDisplayAwake(bool awake) override;
    std::string ApplicationVersion() override { return version_; }

    /// Whether OpenAddress would pass the address on.
    static bool IsOpenableAddress(std::string_view address);

private:
    void OpenHaptic();

    std::string version_;
    bool hapticTried_ = false;
    bool hapticStarted_ = false;
    _SDL_Haptic* haptic_ = nullptr;
    std::unique_ptr<HapticPatternPlayer> player_; ///< while haptic_ is open
};

} // namespace platform
