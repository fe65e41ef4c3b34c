/*
 * Plays a batch of runs on worker threads that draw run numbers from one atomic counter, while the
 * calling thread reports progress and then joins them.
 */
#include "app/sim/sweep.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/game_scene.h"

namespace app::sim {

// Eight jobs for 3 runs give 3 threads. The lower bound also covers hardware_concurrency()
// returning 0, which it may do when the count is unknown.
int ThreadsFor(int jobs, int runs) {
    int threads = jobs;
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(threads, 1, std::max(1, runs));
}

std::vector<bots::RunResult> Sweep(const SweepSetup& setup,
                                   const std::function<void(int done)>& onProgress) {
    const int runs = std::max(0, setup.runs);
    std::vector<bots::RunResult> results(static_cast<size_t>(runs));
    // Drawing the art and synthesising the sounds is most of the cost of building a scene; one
    // set serves every run.
    const content::SharedAssets assets;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    auto work = [&] {
        for (int i = next++; i < runs; i = next++) {
            bots::RunSetup run = setup.run;
            run.assets = &assets;
            run.seed = setup.firstSeed + static_cast<uint64_t>(i);
            // Each index is handed out once and the vector never grows here, so the threads write
            // to separate elements without a lock.
            results[static_cast<size_t>(i)] = bots::PlayRun(run);
            ++done;
        }
    };
    std::vector<std::thread> threads;
    const int count = ThreadsFor(setup.jobs, runs);
    for (int t = 0; t < count; ++t) threads.emplace_back(work);
    while (onProgress && done.load() < runs) {
        onProgress(done.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (std::thread& thread : threads) thread.join();
    if (onProgress) onProgress(done.load());
    return results;
}

}  // namespace app::sim
