/*
 * Turns run counts and elapsed wall seconds into one redrawable line of text, without printing it
 * or keeping any state.
 */
#include "app/sim/progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace app::sim {

std::string ProgressLine(int done, int total, double elapsed) {
    const int clampedTotal = std::max(1, total);
    const int clampedDone = std::clamp(done, 0, clampedTotal);
    const int filled = clampedDone * kProgressBarWidth / clampedTotal;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kProgressBarWidth - filled), '.');
    // For 10 of 40 runs in 5 s this gives 2.0 runs/s and 15 s left. With no time elapsed or no run
    // done both are 0, not a division by zero.
    const double rate = elapsed > 0.0 ? clampedDone / elapsed : 0.0;
    const double left = rate > 0.0 ? (clampedTotal - clampedDone) / rate : 0.0;
    char tail[96];
    std::snprintf(tail, sizeof tail, "] %d/%d runs  %.1f runs/s  %.0f s left", clampedDone,
                  clampedTotal, rate, left);
    return "\r[" + bar + tail;
}

}  // namespace app::sim
