// The balance simulator's speed: game seconds played per wall second by the greedy bot on one
// core (scene building included, as a sweep pays it for every run), runs per second of a sweep on
// 1, 2, 4 and every core, and the peak memory of the process after one run.
//
//   build/release/downspire_bench --benchmark_filter=Sim
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>

#include "app/sim/sweep.h"
#include "bots/run_player.h"
#include "content/game_scene.h"

namespace {

// Registered first, so that the process's peak is that of one run and not of a sweep.
void BM_SimPeakMemoryOfOneRun(benchmark::State& state) {
    const content::SharedAssets assets;
    for (auto _ : state) {
        bots::RunResult result = bots::PlayRun({.seed = 1, .bot = "greedy", .assets = &assets});
        benchmark::DoNotOptimize(result);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SimPeakMemoryOfOneRun)->Iterations(1)->Unit(benchmark::kMillisecond);

// The CPU time of this thread: on a machine busy with other work the wall clock also counts the
// time the thread waited for a core.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SimGreedyGameSecondsPerWallSecond(benchmark::State& state) {
    const content::SharedAssets assets;
    uint64_t seed = 1;
    double gameSeconds = 0.0;
    const double cpuStart = ThreadSeconds();
    for (auto _ : state) {
        const bots::RunResult r =
            bots::PlayRun({.seed = seed++, .bot = "greedy", .assets = &assets});
        gameSeconds += r.timeAlive;
    }
    state.counters["game_s_per_cpu_s"] = gameSeconds / (ThreadSeconds() - cpuStart);
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["runs"] = static_cast<double>(seed - 1);
}
BENCHMARK(BM_SimGreedyGameSecondsPerWallSecond)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

// Arg: --jobs (0 every core). 64 greedy runs a sweep.
void BM_SimSweepScaling(benchmark::State& state) {
    constexpr int kRuns = 64;
    const int jobs = static_cast<int>(state.range(0));
    int runs = 0;
    for (auto _ : state) {
        const auto results = app::sim::Sweep(
            {.run = {.bot = "greedy"}, .firstSeed = 1, .runs = kRuns, .jobs = jobs});
        runs += static_cast<int>(results.size());
    }
    state.counters["threads"] = app::sim::ThreadsFor(jobs, kRuns);
    state.counters["runs_per_s"] = benchmark::Counter(runs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimSweepScaling)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
