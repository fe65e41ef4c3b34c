#pragma once
// The caches of the renderer keep whatever was drawn in the last two seconds of frames above
// their budgets: a screen that needs more than a budget holds it while it shows, and a picture
// that comes back every few frames (an animation's frames, a blinking sign) is not made again
// each time it returns. Only what no frame drew for that long is dropped to meet a budget.
#include <cstdint>

namespace frontend {

inline constexpr uint64_t kDrawnLatelyFrames = 120;

inline bool DrawnLately(uint64_t drawnInFrame, uint64_t frameNow) {
    return frameNow - drawnInFrame < kDrawnLatelyFrames;
}

}  // namespace frontend
