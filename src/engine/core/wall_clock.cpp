/*
 * Reads the system clock and cuts the time since its epoch to whole seconds.
 */
#include "engine/core/wall_clock.h"

#include <chrono>

namespace engine {

int64_t SystemWallClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
