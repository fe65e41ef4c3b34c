#pragma once
// Plays runs of consecutive seeds on several threads. Each run builds its own scene and store and
// shares nothing with the others, so the threads need no locks but the one counter that hands
// out the next run; results go to the run's own slot, in seed order, whatever thread played it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "bots/run_player.h"

namespace app::sim {

struct SweepSetup {
    bots::RunSetup run;  // the seed is replaced by each run's own
    uint64_t firstSeed = 1;
    int runs = 0;
    int jobs = 1;
};

// 0 asks for every core; never fewer than 1 thread, nor more than there are runs.
int ThreadsFor(int jobs, int runs);

// `onProgress(done)` is called on the calling thread about ten times a second and once at the end.
std::vector<bots::RunResult> Sweep(const SweepSetup& setup,
                                   const std::function<void(int done)>& onProgress = {});

}  // namespace app::sim
