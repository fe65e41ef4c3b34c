// The golden run: the assembled game on a fixed seed and an empty store, played by a fixed script
// of presses at fixed physics ticks, one physics tick per step. The script presses PLAY, plays a
// run through the four moves (with a pause and continue on the way) until the hero dies,
// restarts from the end-of-run menu (which banks the first run) and plays a second run. Every
// few hundred ticks, and at the end, the whole state is hashed (game/run/state_hash.h).
//
// The run is played twice in this process: the two must agree at every checkpoint (a second
// scene inherits nothing from the first), and the final value must equal the committed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/run/state_hash.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content {
namespace {

// The fingerprint of the scripted run. A change that alters gameplay on purpose changes it; the
// failure message prints the new value to put here. The debug, asan and release builds agree on
// it (so did a build with -march=native -ffp-contract=fast): the physics runs in the one shared
// Box2D library, and GCC in ISO C++ mode does not fuse multiplies and adds. Should two builds
// ever disagree, look first at flags that let floating-point results differ (-ffp-contract,
// -march, -ffast-math).
constexpr uint64_t kGoldenRunHash = 0x240203e2800ace08ull;

constexpr uint64_t kSeed = 7;
constexpr int kTicks = 4000;
constexpr int kCheckpointEvery = 500;
// The runs of the script reached floors 5 and 11 when it was last planned, 5 and 7 since the
// tower's refill pads were lowered. Shallower than this the script no longer plays the game (the
// hero stands, or is stuck high in the tower) and the hash would guard little.
constexpr int kMeaningfulFloor = 5;

enum class Press {
    Play,  // the main menu's play button
    RightJump,
    LeftJump,
    RightBlink,
    LeftBlink,
    Pause,
    Continue,
    EndGameRestart,  // the end-of-run menu's restart: banks the run, then plays again
};

struct Input {
    int tick;  // pressed just before this physics tick, counted from 0 after the first frame
    Press press;
};

// The four moves, one every `every` ticks from `from` up to `to`, cycling through `moves`.
void Repeat(std::vector<Input>& script, int from, int to, int every,
            const std::vector<Press>& moves) {
    size_t next = 0;
    for (int tick = from; tick < to; tick += every) {
        script.push_back({tick, moves[next]});
        next = (next + 1) % moves.size();
    }
}

// The moves wait until the hero has dropped into the tower: a move while it falls in may land it
// on top of the tower's side wall, where nothing refills its jumps.
std::vector<Input> Script() {
    using P = Press;
    std::vector<Input> script{{0, P::Play}};
    Repeat(script, 125, 2200, 30,
           {P::RightJump, P::RightJump, P::LeftJump, P::LeftJump, P::RightBlink, P::RightJump,
            P::RightJump, P::LeftJump, P::LeftJump, P::LeftBlink});
    script.push_back({610, P::Pause});
    script.push_back({660, P::Continue});
    // On this seed the hero of the first run has died by now and the end-of-run menu is open.
    script.push_back({2300, P::EndGameRestart});
    Repeat(script, 2400, kTicks, 30,
           {P::LeftJump, P::LeftJump, P::RightJump, P::RightJump, P::LeftBlink});
    std::stable_sort(script.begin(), script.end(),
                     [](const Input& a, const Input& b) { return a.tick < b.tick; });
    return script;
}

void Apply(game::UIManager& ui, Press press) {
    switch (press) {
        case Press::Play:
            ui.RestartButton();
            break;
        case Press::RightJump:
            ui.RightJumpButtonDown();
            break;
        case Press::LeftJump:
            ui.LeftJumpButtonDown();
            break;
        case Press::RightBlink:
            ui.RightBlinkButtonDown();
            break;
        case Press::LeftBlink:
            ui.LeftBlinkButtonDown();
            break;
        case Press::Pause:
            ui.OpenPauseMenu();
            break;
        case Press::Continue:
            ui.ContinueButton();
            break;
        case Press::EndGameRestart:
            ui.runSession->EndGameMenuRestartButton();
            break;
    }
}

struct RunRecord {
    std::vector<uint64_t> checkpoints;  // every kCheckpointEvery ticks, then the final state
    std::array<int, 2> deepestFloor{};  // by run of the script
    std::array<int, 2> score{};         // hearts taken, by run
    int coins = 0;                      // banked from the first run
    uint64_t Final() const { return checkpoints.back(); }
};

RunRecord PlayScript() {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = kSeed});
    engine::Scene& scene = *loaded.scene;
    scene.Step(engine::Scene::kPhysicsStep);
    auto* ui = scene.Find("UIManager")->Get<game::UIManager>();
    engine::SceneObject* hero = scene.Find("Player");
    auto* stats = hero->Get<game::PlayerStats>();
    auto* control = hero->Get<game::PlayerControl>();

    RunRecord record;
    const std::vector<Input> script = Script();
    auto next = script.begin();
    int run = -1;
    for (int tick = 0; tick < kTicks; ++tick) {
        for (; next != script.end() && next->tick == tick; ++next) {
            if (next->press == Press::Play || next->press == Press::EndGameRestart) ++run;
            Apply(*ui, next->press);
        }
        scene.Step(engine::Scene::kPhysicsStep);
        if (run >= 0 && !control->inLobby) {
            const auto r = static_cast<size_t>(run);
            record.deepestFloor[r] = std::max(record.deepestFloor[r], control->currentFloor);
            record.score[r] = std::max(record.score[r], stats->score);
        }
        if ((tick + 1) % kCheckpointEvery == 0 && tick + 1 != kTicks)
            record.checkpoints.push_back(game::HashRunState(scene, *stats, store));
    }
    record.coins = store.GetInt("Currency Coin", 0);
    record.checkpoints.push_back(game::HashRunState(scene, *stats, store));
    return record;
}

std::string Hex(uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(value));
    return text;
}

TEST(GoldenRunTest, TheScriptedRunHashesToTheCommittedValueAndRepeatsInTheSameProcess) {
    const RunRecord first = PlayScript();
    const RunRecord second = PlayScript();

    std::printf(
        "golden run: hash %s; deepest floors %d and %d, scores %d and %d, %d coins banked\n",
        Hex(first.Final()).c_str(), first.deepestFloor[0], first.deepestFloor[1], first.score[0],
        first.score[1], first.coins);

    for (size_t i = 0; i < first.checkpoints.size(); ++i) {
        ASSERT_EQ(first.checkpoints[i], second.checkpoints[i])
            << "the second play of the script left the first at tick "
            << std::min<size_t>((i + 1) * kCheckpointEvery, kTicks)
            << ": something carries over between scenes or depends on addresses";
    }
    EXPECT_GE(std::min(first.deepestFloor[0], first.deepestFloor[1]), kMeaningfulFloor)
        << "the script no longer takes the hero down the tower: re-plan Script() in "
           "tests/content/golden_run_test.cpp (shift or reorder its presses; the line printed "
           "above shows how deep each run gets) so that both runs break doors again";
    EXPECT_EQ(first.Final(), kGoldenRunHash)
        << "the golden run took another course. If the gameplay change is intended, set "
           "kGoldenRunHash in tests/content/golden_run_test.cpp to "
        << Hex(first.Final()) << " and say so in the commit message.";
}

}  // namespace
}  // namespace content
