#pragma once
// The time of day of the device, for what the game does once a day. It is a service of the
// scene, not a timer: game timers count physics steps. The desktop game reads the system clock;
// tests and scenarios set a fixed one, so their runs stay the same.
#include <cstdint>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual int64_t UnixSeconds() const = 0;
};

class SystemWallClock : public WallClock {
public:
    int64_t UnixSeconds() const override;
};

class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(int64_t seconds = 0) : seconds_(seconds) {}
    int64_t UnixSeconds() const override { return seconds_; }
    void Set(int64_t seconds) { seconds_ = seconds; }

private:
    int64_t seconds_;
};

}  // namespace engine
