// Ten minutes (or as long as asked) of headless play on the assembled game, to see that the
// tower's free objects do not pile up: slime pieces and arrows end by their own timers, so the
// number of live objects stays flat while every slime and archer of the thirty live floors acts.
//   build/release/downspire_tower_soak [MINUTES] [SEED]      (default 10 minutes, seed 7)
//
// The run is taken deep at once, as the benchmark does (the live tower holds floors 191 … 220,
// ten rooms each, with the enemies the generator rolled), and the hero, kept alive, stands on
// floor 205. Every 30 s of game time one line: the floor, live objects, Box2D bodies, enemies,
// arrows and slime pieces.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "game/piece_names.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/region_generator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerReport = 30 * 60;
constexpr int kHeroFloor = 205;
constexpr float kRoomHeight = 3.3f;

int CountNamed(const engine::SceneObject& o, std::string_view name) {
    if (o.Destroyed()) return 0;
    int n = o.Name() == name ? 1 : 0;
    for (const auto& c : o.Children()) n += CountNamed(*c, name);
    return n;
}

int Count(const engine::Scene& scene, std::string_view name) {
    int n = 0;
    for (const auto& root : scene.Roots()) n += CountNamed(*root, name);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 7;
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    content::LoadedScene loaded =
        content::BuildScene({.services = {&log, &store, nullptr}, .seed = seed});
    engine::Scene& scene = *loaded.scene;
    scene.Step(kFrame);
    auto* ui = scene.Find("UIManager")->Get<game::UIManager>();
    engine::SceneObject& hero = *scene.Find("Player");
    auto* control = hero.Get<game::PlayerControl>();
    auto* stats = hero.Get<game::PlayerStats>();
    ui->RestartButton();
    for (int f = 0; f < 60; ++f) scene.Step(kFrame);
    for (int rest = 20; rest <= 200; rest += 10) control->regionGenerator->GenerateSubRegion(rest);
    hero.SetPosition({0.0f, -static_cast<float>(kHeroFloor) * kRoomHeight + 0.5f});

    std::printf("%8s %6s %8s %7s %8s %7s %7s\n", "seconds", "floor", "objects", "bodies", "enemies",
                "arrows", "pieces");
    const int frames = static_cast<int>(minutes * 60.0 * 60.0);
    for (int f = 1; f <= frames; ++f) {
        stats->health = stats->maxHealth;
        // Menus that a run opens (chest, merchant, streak) would freeze it: close them.
        if (ui->menuOpen && f > 60) ui->ContinueButton();
        scene.Step(kFrame);
        if (f % kFramesPerReport == 0) {
            const int enemies = Count(scene, game::pieces::kSkeletonArcher.Clone()) +
                                Count(scene, game::pieces::kGoblinRider.Clone()) +
                                Count(scene, game::pieces::kSkeletonShield.Clone());
            std::printf("%8d %6d %8zu %7zu %8d %7d %7d\n", f / 60, control->currentFloor,
                        scene.ObjectCount(), scene.Physics().BodyCount(), enemies,
                        Count(scene, game::pieces::kArrow.Clone()),
                        Count(scene, game::pieces::kSlimePiece.Clone()));
        }
    }
    return 0;
}
