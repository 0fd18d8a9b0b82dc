#include "platform/sdl/sdl_device_services.h"

#include "engine/core/log.h"
#include "platform/sdl/haptic_pattern_player.h"
#include "platform/services/locale_language.h"

#include <SDL.h>

#include <cctype>

namespace platform {

namespace {
constexpr float kRumbleStrength = 0.75f;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

} // namespace

SdlDeviceServices::SdlDeviceServices(std::string applicationVersion) : version_(std::move(applicationVersion)) {}

SdlDeviceServices::~SdlDeviceServices() {
    player_.reset(); // before the device closes: it may be playing a pattern on it
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDeviceServices::OpenHaptic() {
    // Started on first use: most desktops have no motor, and probing joysticks at launch is slow.
    hapticTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    hapticStarted_ = true;
    if (SDL_NumHaptics() <= 0) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    if (!haptic_) return;
    SDL_Haptic* device = haptic_;
    player_ = std::make_unique<HapticPatternPlayer>(
        [device](int milliseconds) { SDL_HapticRumblePlay(device, kRumbleStrength, static_cast<Uint32>(milliseconds)); },
        [device] { SDL_HapticRumbleStop(device); });
}

void SdlDeviceServices::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (!hapticTried_) OpenHaptic();
    if (player_) player_->Buzz(milliseconds);
}

void SdlDeviceServices::VibratePattern(std::span<const int> onOffMilliseconds) {
    if (onOffMilliseconds.empty()) return;
    if (!hapticTried_) OpenHaptic();
    if (player_) player_->Play(onOffMilliseconds);
}

bool SdlDeviceServices::IsOpenableAddress(std::string_view address) {
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://") &&
        !StartsWithNoCase(address, "mailto:")) {
        return false;
    }
    std::string_view rest = address.substr(address.find(':') + 1);
    if (rest.starts_with("//")) rest.remove_prefix(2);
    if (rest.empty()) return false;
    // Spaces and control characters have no place in an address and may confuse the opener.
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool SdlDeviceServices::OpenAddress(const std::string& address) {
    if (!IsOpenableAddress(address)) {
        engine::Log::Warning("address not opened (only http, https and mailto): " + address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::Warning("address not opened: " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlDeviceServices::DeviceLanguageCode() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // A Unix desktop says its language through the locale variables, and SDL reads them in another
    // order than the C library does (LANG before LC_ALL), so a player's LC_ALL would be ignored.
    // With none set the locale is C, whose messages are English.
    return LocaleLanguage::CodeFromLocale(LocaleLanguage::MessagesLocaleFromEnvironment());
#else
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            std::string name = locales[0].language;
            if (locales[0].country) name += std::string("_") + locales[0].country;
            code = LocaleLanguage::CodeFromLocale(name);
        }
        SDL_free(locales);
    }
    return code;
#endif
}

void SdlDeviceServices::KeepDisplayAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace platform
