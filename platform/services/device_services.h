#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {

/// What the game asks of the device beyond drawing, sound and input.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    /// A short buzz where the device has a motor; nothing elsewhere.
    virtual void Vibrate(int milliseconds) = 0;
    /// Buzzes and pauses in turn, in milliseconds, starting with a buzz: {120, 100, 120} is two
    /// pulses with a gap. Buzzes asked in the same moment run together into one; a pattern keeps
    /// them apart. Returns at once; a new pattern replaces one still playing.
    virtual void VibratePattern(std::span<const int> onOffMilliseconds) = 0;
    /// Opens a web page, store page or mail address with the default handler; false when nothing opened it.
    virtual bool OpenAddress(const std::string& address) = 0;
    /// The device's preferred language as a code such as "es" or "pt-BR"; empty when unknown.
    virtual std::string DeviceLanguageCode() = 0;
    virtual void KeepDisplayAwake(bool awake) = 0;
    virtual std::string ApplicationVersion() = 0;
};

/// Does nothing and remembers what it was asked, for headless runs and tests.
class NullDeviceServices : public DeviceServices {
public:
    explicit NullDeviceServices(std::string languageCode = "en", std::string version = "0.0.0")
        : language_(std::move(languageCode)), version_(std::move(version)) {}
    void Vibrate(int milliseconds) override {
        ++vibrations;
        lastVibrationMs = milliseconds;
    }
    void VibratePattern(std::span<const int> onOffMilliseconds) override {
        vibrationPatterns.emplace_back(onOffMilliseconds.begin(), onOffMilliseconds.end());
    }
    bool OpenAddress(const std::string& address) override {
        lastAddress = address;
        return false;
    }
    std::string DeviceLanguageCode() override { return language_; }
    void KeepDisplayAwake(bool awake) override { displayKeptAwake = awake; }
    std::string ApplicationVersion() override { return version_; }

    int vibrations = 0;
    int lastVibrationMs = 0;
    /// Every pattern asked for, in order.
    std::vector<std::vector<int>> vibrationPatterns;
    std::string lastAddress;
    bool displayKeptAwake = false;

private:
    std::string language_;
    std::string version_;
};

} // namespace platform
