#pragma once

#include <cstdint>

namespace platform {

/// A moment on the device's clock: seconds since 1970-01-01 UTC and the device's offset from UTC then.
struct DeviceTime {
    std::int64_t unixSeconds = 0;
    int utcOffsetSeconds = 0;
};

/// The device's own date and time. Game code asks this instead of reading a clock, so that a test can
/// set the time, move it forward or turn it back. The player can change it; nothing that pays may
/// trust it alone.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DeviceTime Now() = 0;
};

/// The real clock and the device's time zone.
class SystemDeviceClock : public DeviceClock {
public:
    DeviceTime Now() override;
};

/// A clock that moves only when told to.
class ManualDeviceClock : public DeviceClock {
public:
    explicit ManualDeviceClock(DeviceTime start = {1798761600, 0}) : now_(start) {}
    DeviceTime Now() override { return now_; }
    void Set(DeviceTime time) { now_ = time; }
    void Advance(std::int64_t seconds) { now_.unixSeconds += seconds; }

private:
    DeviceTime now_;
};

} // namespace platform
