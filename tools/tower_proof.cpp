// The tower's reachability proof over many runs: for every seed, every floor of a run to the last
// floor is proven passable with the blink and with jumps alone.
//   build/release/downspire_tower_proof [SEEDS [LAST_FLOOR [FIRST_SEED]]]   (10000, 200, 1)
// Prints the floors checked, the floors not proven with the hero's moves, and how many floors
// need a blink (not proven with jumps alone); the first few failures are named.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/tower/tower_search.h"

int main(int argc, char** argv) {
    const long seeds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const int lastFloor = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 200;
    const long firstSeed = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 1;
    content::search::Prover withBlinks({.blinks = true});
    content::search::Prover jumpsAlone({.blinks = false});
    long floors = 0;
    long failed = 0;
    long needBlink = 0;
    int named = 0;
    for (long seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        for (const auto& plan :
             content::search::GenerateRun(static_cast<uint64_t>(seed), lastFloor)) {
            ++floors;
            const auto jumps = jumpsAlone.Prove(plan);
            const auto blinks = withBlinks.Prove(plan);
            if (!blinks.proven) ++failed;
            if (!jumps.proven) ++needBlink;
            if ((!jumps.proven || !blinks.proven) && named < 12) {
                ++named;
                std::printf("seed %ld floor %d (%d rooms): jumps alone: %s%s%s\n", seed,
                            plan.number, plan.rooms, jumps.proven ? "proven" : jumps.why.c_str(),
                            blinks.proven ? "; proven with the blink" : "; with the blink: ",
                            blinks.proven ? "" : blinks.why.c_str());
            }
        }
        if (seeds <= 100 || seed % 500 == 0) {
            std::printf("... %ld seeds, %ld floors, %zu windows\n", seed - firstSeed + 1, floors,
                        withBlinks.Windows());
            std::fflush(stdout);
        }
    }
    std::printf(
        "seeds %ld, floors checked %ld, not proven %ld, need a blink %ld (%.3f %%), "
        "windows %zu\n",
        seeds, floors, failed, needBlink,
        floors ? 100.0 * static_cast<double>(needBlink) / static_cast<double>(floors) : 0.0,
        jumpsAlone.Windows());
    return failed == 0 ? 0 : 1;
}
