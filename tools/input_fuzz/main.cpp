// The long form of the input fuzzer, by hand under the sanitizer build:
//
//   downspire_input_fuzz [--seed S] [--actions N] [--starts-every N] [--trace-from I]
//                        [--real-store]
//
// plays N random actions (default a million) on the assembled game from seed S and prints what
// ran; the game starts again every 5000 actions, or N with --starts-every. --trace-from prints
// every action from number I on, to replay a failure step by step. --real-store plays on the
// game's SQLite store in the data dir, opened again at every start and checked against what
// the game held.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input_fuzz/input_fuzz.h"

int main(int argc, char** argv) {
    input_fuzz::Settings settings;
    settings.actions = 1'000'000;
    long long traceFrom = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--real-store") {
            settings.realStore = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: downspire_input_fuzz [--seed S] [--actions N] "
                         "[--starts-every N] [--trace-from I] [--real-store]\n");
            return 2;
        }
        const char* value = argv[++i];
        if (arg == "--seed") {
            settings.seed = std::strtoull(value, nullptr, 10);
        } else if (arg == "--actions") {
            settings.actions = std::strtoll(value, nullptr, 10);
        } else if (arg == "--starts-every") {
            settings.actionsPerStart = std::strtoll(value, nullptr, 10);
        } else if (arg == "--trace-from") {
            traceFrom = std::strtoll(value, nullptr, 10);
        } else {
            std::fprintf(stderr, "downspire_input_fuzz: unknown argument '%s'\n", arg.c_str());
            return 2;
        }
    }
    if (traceFrom >= 0) {
        settings.trace = [traceFrom](int64_t i, const std::string& what) {
            if (i >= traceFrom)
                std::fprintf(stderr, "%lld: %s\n", static_cast<long long>(i), what.c_str());
        };
    }
    const input_fuzz::Result r = input_fuzz::Run(settings);
    std::printf(
        "seed %llu: %lld actions, %lld frames, %lld taps landed, %lld starts (%lld ghost races, "
        "%lld run codes), %lld runs started, %lld LAST 10 S watches, %lld replay viewer watches, "
        "%lld store opens, %lld error lines%s%s\n",
        static_cast<unsigned long long>(settings.seed), static_cast<long long>(r.actions),
        static_cast<long long>(r.frames), static_cast<long long>(r.landedTaps),
        static_cast<long long>(r.starts), static_cast<long long>(r.ghostStarts),
        static_cast<long long>(r.codeStarts), static_cast<long long>(r.runsStarted),
        static_cast<long long>(r.lastSeconds), static_cast<long long>(r.viewerWatches),
        static_cast<long long>(r.storeOpens), static_cast<long long>(r.errorLines),
        r.firstError.empty() ? "" : "; the first: ", r.firstError.c_str());
    return 0;
}
