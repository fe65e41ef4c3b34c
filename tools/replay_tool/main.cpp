// Developer tools for replays, outside the tests:
//   downspire_replay_tool golden OUT
//       records the golden replay: the scripted session of tests/support/scripted_session.h,
//       by a seasoned hero (character 1 upgraded to level 20), on the scene seeds 1 to 40 and
//       three move rhythms; the deepest first run is written
//   downspire_replay_tool daily YYYY-MM-DD COUNT DIR
//       plays COUNT scripted sessions that begin on the day's tower (TODAY'S TOWER at noon UTC),
//       each with another rhythm or phase of moves, and writes the first run of each
//       as DIR/run-N.replay; then three copies of run 1 that a cheater might send, each written
//       with a valid checksum: DIR/tampered-score.replay (a higher end score),
//       tampered-input.replay (the jumps from the fifth second on turned to the other side) and
//       tampered-seed.replay (another tower, the same claim)
//   downspire_replay_tool fuzz FILE SECONDS [SEED]
//       a seeded random mutator over a valid replay: flipped, dropped, repeated and inserted
//       bytes, cut files and swapped lines, each read back through the replay reader (build
//       with the asan preset, so a read past an end or undefined behaviour stops it). It prints
//       how many inputs it tried and how many were refused.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/store/memory_store.h"
#include "game/progression/save_manager.h"
#include "game/replay/daily_tower_code.h"
#include "game/replay/replay.h"
#include "support/scripted_session.h"

namespace {

int Golden(const std::string& out) {
    std::optional<game::Replay> best;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int every : {25, 30, 35}) {
            engine::MemoryStore store;
            store.SetInt(game::SaveManager::characterUpgradedLevel(1), 20);
            const std::vector<game::Replay> runs = test_support::PlayScriptedSession(
                store, {.seed = seed, .movesEvery = every, .lastFrame = 60 * 60 * 3});
            if (!runs.empty() && (!best || runs[0].end.floor > best->end.floor)) {
                best = runs[0];
                std::printf("seed %llu every %d: floor %d, score %d, %u frames\n",
                            static_cast<unsigned long long>(seed), every, best->end.floor,
                            best->end.score, best->end.frames);
            }
        }
    }
    if (!best) return 1;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << game::WriteReplay(*best);
    return file ? 0 : 1;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

int Daily(const std::string& date, int count, const std::string& dir) {
    const std::optional<int64_t> day = game::ParseUtcDate(date);
    if (!day || count < 1 || count > 10000) return 2;
    const engine::FixedWallClock noon(*day * game::kSecondsPerDay + game::kSecondsPerDay / 2);
    std::optional<game::Replay> first;
    // A session whose first run outlasts it gives no run; the next rhythm is tried instead.
    int written = 0;
    for (int i = 0; written < count && i < 10 * count; ++i) {
        engine::MemoryStore store;
        const std::vector<game::Replay> runs =
            test_support::PlayScriptedSession(store, {.seed = static_cast<uint64_t>(i + 1),
                                                      .movesEvery = 18 + i % 23,
                                                      .phase = i / 23,
                                                      .lastFrame = 6000,
                                                      .startButton = "TodaysTowerButton",
                                                      .clock = &noon});
        if (runs.empty() || runs[0].seed != game::DailySeed(*day)) continue;
        if (!first) first = runs[0];
        ++written;
        if (!WriteFile(dir + "/run-" + std::to_string(written) + ".replay",
                       game::WriteReplay(runs[0]))) {
            return 1;
        }
        std::printf("run %d: score %d, floor %d, %u frames\n", written, runs[0].end.score,
                    runs[0].end.floor, runs[0].end.frames);
    }
    if (written < count) return 1;
    game::Replay score = *first;
    score.end.score += 25;
    // The moves the other way: every jump from the fifth second on turned to the other side
    // (presses and releases alike, so that each release still ends its press). One jump alone
    // can be one the hero had no budget for, which changes nothing.
    game::Replay input = *first;
    for (game::ReplayEvent& e : input.events) {
        const bool key = e.kind == game::ReplayEvent::Kind::KeyPress ||
                         e.kind == game::ReplayEvent::Kind::KeyRelease;
        if (!key || e.frame < 300) continue;
        if (e.key == engine::Key::RightArrow) {
            e.key = engine::Key::LeftArrow;
        } else if (e.key == engine::Key::LeftArrow) {
            e.key = engine::Key::RightArrow;
        }
    }
    game::Replay seed = *first;
    seed.seed += 1;
    return WriteFile(dir + "/tampered-score.replay", game::WriteReplay(score)) &&
                   WriteFile(dir + "/tampered-input.replay", game::WriteReplay(input)) &&
                   WriteFile(dir + "/tampered-seed.replay", game::WriteReplay(seed))
               ? 0
               : 1;
}

std::string Mutate(const std::string& text, engine::Random& random) {
    std::string s = text;
    const int edits = random.Range(1, 6);
    for (int i = 0; i < edits && !s.empty(); ++i) {
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(s.size())));
        switch (random.Range(0, 7)) {
            case 0:
                s[at] = static_cast<char>(s[at] ^ (1 << random.Range(0, 8)));
                break;
            case 1:
                s.erase(at, static_cast<size_t>(random.Range(1, 40)));
                break;
            case 2:
                s.insert(at, s.substr(at, static_cast<size_t>(random.Range(1, 200))));
                break;
            case 3:
                s.resize(at);
                break;
            case 4:
                s[at] = "0123456789 -\n\r\t\x7f\xff"[random.Range(0, 18)];
                break;
            case 5:
                s.insert(at, std::to_string(random.NextU32()) + std::to_string(random.NextU32()));
                break;
            default: {
                // A line moved elsewhere.
                const size_t from = s.find('\n', at);
                const size_t to =
                    from == std::string::npos ? std::string::npos : s.find('\n', from + 1);
                if (to == std::string::npos) break;
                const std::string line = s.substr(from + 1, to - from);
                s.erase(from + 1, to - from);
                s.insert(static_cast<size_t>(random.Range(0, static_cast<int>(s.size()))), line);
            }
        }
    }
    return s;
}

int Fuzz(const std::string& path, double seconds, uint64_t seed) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string original = text.str();
    if (!game::ReadReplay(original).replay) {
        std::cerr << path << " is not a valid replay to start from\n";
        return 1;
    }
    engine::Random random;
    random.Seed(seed);
    const auto start = std::chrono::steady_clock::now();
    long long tried = 0;
    long long refused = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           seconds) {
        const std::string input = Mutate(original, random);
        const game::ReplayReadResult read = game::ReadReplay(input);
        ++tried;
        if (!read.replay) {
            ++refused;
            if (read.error.empty() || read.error.find('\n') != std::string::npos) {
                std::cerr << "a refusal that is not one line: '" << read.error << "'\n";
                return 1;
            }
        } else if (game::WriteReplay(*read.replay) != input) {
            std::cerr << "an accepted input does not write back the same\n";
            return 1;
        }
    }
    std::printf("%lld inputs in %.0f s, %lld refused, %lld accepted\n", tried, seconds, refused,
                tried - refused);
    return 0;
}

uint64_t Number(const char* text, uint64_t fallback) {
    uint64_t value = fallback;
    if (text) std::from_chars(text, text + std::char_traits<char>::length(text), value);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "golden" && argc >= 3) return Golden(argv[2]);
    if (command == "daily" && argc >= 5) {
        return Daily(argv[2], static_cast<int>(Number(argv[3], 0)), argv[4]);
    }
    if (command == "fuzz" && argc >= 4) {
        return Fuzz(argv[2], static_cast<double>(Number(argv[3], 60)),
                    Number(argc > 4 ? argv[4] : nullptr, 1));
    }
    std::cerr << "usage: downspire_replay_tool golden OUT\n"
                 "       downspire_replay_tool daily YYYY-MM-DD COUNT DIR\n"
                 "       downspire_replay_tool fuzz FILE SECONDS [SEED]\n";
    return 2;
}
