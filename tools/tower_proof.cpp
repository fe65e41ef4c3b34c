// The tower's reachability proof over many runs: for every seed, every floor of a run to the last
// floor is proven passable with the blink and with jumps alone.
//   build/release/downspire_tower_proof [SEEDS [LAST_FLOOR [FIRST_SEED [THREADS]]]]
//   (10000, 200, 1, the machine's cores less one: the threads generate the runs)
// Prints the floors checked, the floors not proven with the hero's moves, and how many floors
// need a blink (not proven with jumps alone); the first few failures are named. After each
// sub-region step the topmost live floor is proven too: no move may leave the tower through its top
// (its pockets at a broken door's edges are counted apart, as on every passed floor).
//   build/release/downspire_tower_proof --passed [SEEDS …]
// The same, each floor also proven as a hero who climbs back up into it finds it: its door broken.
//   build/release/downspire_tower_proof --door-aim [MOVES]   (3)
// For each door wall, in a room of its own under a solid ceiling: of all sequences of one, two,
// … MOVES jumps from the 19 spots of the floor, how many end in the door (met on their last jump).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "content/tower/tower_catalogue.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_search.h"
#include "game/run/hero_tuning.h"

namespace search = content::search;

namespace {

// Sequences of jumps from `from`, counted by length: how many there are and how many end in the
// door.
void Aim(search::Flights& flights, int window, const search::HeroState& from, int depth,
         std::vector<long>& all, std::vector<long>& door) {
    if (depth >= static_cast<int>(all.size())) return;
    const std::vector<search::Outcome> outcomes = flights.Outcomes(window, from, false);
    for (size_t m = 0; m < outcomes.size(); ++m) {
        const search::Move& move = search::HeroMoves()[m];
        if (move.presses.empty() || search::IsBlink(move)) continue;  // jumps only
        const search::Outcome& out = outcomes[m];
        if (out.kind == search::Outcome::Invalid) continue;
        ++all[static_cast<size_t>(depth)];
        if (out.kind == search::Outcome::Door) ++door[static_cast<size_t>(depth)];
        if (out.kind == search::Outcome::Next && out.room == 0)
            Aim(flights, window, out.state, depth + 1, all, door);
    }
}

int DoorAim(int moves) {
    namespace L = content::tower_layout;
    search::Flights flights;
    const float standing = L::kFloorSurfaceY + game::hero_tuning::kColliderSize.y / 2.0f;
    std::printf(
        "door wall, door x, gap; then per number of jumps: sequences ending in the door "
        "/ all sequences\n");
    for (int v = 1; v <= 4; ++v) {
        const std::vector<search::Piece> pieces{
            {"Bottom Wall " + std::to_string(v), {0.0f, -L::kRoomHeight / 2.0f}},
            {"Bottom Wall 0", {0.0f, L::kRoomHeight / 2.0f}},
            {"Side Wall", {-L::kRoomWidth / 2.0f, 0.0f}},
            {"Side Wall", {L::kRoomWidth / 2.0f, 0.0f}},
        };
        const int window = flights.WindowFor(pieces, "door aim " + std::to_string(v));
        std::vector<long> all(static_cast<size_t>(moves), 0);
        std::vector<long> door(static_cast<size_t>(moves), 0);
        int spots = 0;  // from which one jump reaches the door
        for (int i = -9; i <= 9; ++i) {
            search::HeroState s;
            s.at = {0.15f * static_cast<float>(i), standing};
            s.jumps = search::kHeroJumps;
            const long before = door[0];
            Aim(flights, window, s, 0, all, door);
            spots += door[0] > before;
        }
        std::printf("%d, %.2f, %.2f, one jump from %d of 19 spots", v,
                    L::kDoorWalls[static_cast<size_t>(v - 1)].doorX, L::kDoorWidth, spots);
        for (int k = 0; k < moves; ++k) {
            std::printf("; %d: %ld / %ld (%.1f %%)", k + 1, door[static_cast<size_t>(k)],
                        all[static_cast<size_t>(k)],
                        all[static_cast<size_t>(k)]
                            ? 100.0 * static_cast<double>(door[static_cast<size_t>(k)]) /
                                  static_cast<double>(all[static_cast<size_t>(k)])
                            : 0.0);
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--door-aim")
        return DoorAim(argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 3);
    const bool passed = argc > 1 && std::string(argv[1]) == "--passed";
    if (passed) {
        --argc;
        ++argv;
    }
    const long seeds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const int lastFloor = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 200;
    const long firstSeed = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 1;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int threads =
        argc > 4 ? static_cast<int>(std::strtol(argv[4], nullptr, 10)) : std::max(1, cores - 1);
    const auto started = std::chrono::steady_clock::now();
    search::Flights flights;
    search::Prover withBlinks({.blinks = true}, flights);
    search::Prover jumpsAlone({.blinks = false}, flights);
    long floors = 0;
    long failed = 0;
    long needBlink = 0;
    long whole = 0;
    long tops = 0;        // the topmost live floor after each sub-region step
    long topPockets = 0;  // tops not proven with jumps alone (a passed floor's pockets)
    long broken = 0;      // states that break the door and are not taken through it
    long onAStep = 0;     // pockets at rest on a step's low block
    long stepFloors = 0;
    int named = 0;
    search::ForEachRun(
        static_cast<uint64_t>(firstSeed), static_cast<int>(seeds), lastFloor, threads,
        [&](uint64_t seed, const std::vector<search::FloorPlan>& run) {
            for (const search::FloorPlan& plan : run) {
                ++floors;
                search::Verdict blinks = withBlinks.Prove(plan);
                search::Verdict jumps = jumpsAlone.Prove(plan);
                if (passed && !plan.liveTop) {
                    const auto also = [&](search::Prover& prover, search::Verdict& verdict) {
                        const search::Verdict v = prover.Prove(search::Passed(plan));
                        if (v.proven) return;
                        verdict.proven = false;
                        verdict.why += "; passed: " + v.why;
                    };
                    also(withBlinks, blinks);
                    also(jumpsAlone, jumps);
                }
                if (plan.liveTop) {
                    // A top must hold a climber; the pockets of a passed floor are counted apart.
                    ++tops;
                    failed += blinks.leaves || jumps.leaves;
                    topPockets += !jumps.proven;
                    continue;
                }
                if (!blinks.proven) ++failed;
                if (!jumps.proven) ++needBlink;
                broken += blinks.broken + jumps.broken;
                onAStep += blinks.onAStep + jumps.onAStep;
                stepFloors += blinks.onAStep + jumps.onAStep > 0;
                whole += !blinks.byRooms + !jumps.byRooms;
                if ((!jumps.proven || !blinks.proven) && named < 12) {
                    ++named;
                    std::printf("seed %llu floor %d (%d rooms): jumps alone: %s%s%s\n",
                                static_cast<unsigned long long>(seed), plan.number, plan.rooms,
                                jumps.proven ? "proven" : jumps.why.c_str(),
                                blinks.proven ? "; proven with the blink" : "; with the blink: ",
                                blinks.proven ? "" : blinks.why.c_str());
                }
            }
            const long done = static_cast<long>(seed) - firstSeed + 1;
            if (done <= 10 || done % 500 == 0) {
                const double s =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                        .count();
                std::printf(
                    "... %ld seeds, %ld floors, %zu windows, %zu + %zu rooms, %ld flights flown, "
                    "%ld taken over, %ld floors searched whole, %.1f s\n",
                    done, floors, flights.Windows(), withBlinks.Rooms(), jumpsAlone.Rooms(),
                    flights.Flown(), flights.TakenOver(), whole, s);
                std::fflush(stdout);
            }
        });
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "seeds %ld, floors checked %ld, not proven %ld, need a blink %ld (%.3f %%), door broken "
        "and hero not through %ld, pockets on a step %ld (on %ld floors); live tops %ld, with a "
        "pocket at a broken door's edge %ld; windows %zu, %.1f s\n",
        seeds, floors - tops, failed, needBlink,
        floors > tops ? 100.0 * static_cast<double>(needBlink) / static_cast<double>(floors - tops)
                      : 0.0,
        broken, onAStep, stepFloors, tops, topPockets, flights.Windows(), s);
    return failed == 0 ? 0 : 1;
}
