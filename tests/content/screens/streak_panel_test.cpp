// The streak panel in a real run (seed 2, where a hop left from the landing takes floor 1's
// heart): it sits in the HUD band beside the jump slots, wholly above the hero, so that it
// covers neither the hero nor anything under him, the floor below included, on any window.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"
#include "support/canvas_rects.h"

namespace content {
namespace {

using testing_support::CanvasRectOf;
using testing_support::HeroCanvasRect;

TEST(StreakPanelTest, StaysInTheHudBandAboveTheHeroDuringAStreak) {
    engine::MemoryStore store;
    testing_support::AssembledGame game(store, 2);
    engine::Scene& scene = game.Scene();
    scene.Step(engine::Scene::kPhysicsStep);
    auto* ui = game.Find<game::UIManager>("UIManager");
    auto* stats = game.Find<game::PlayerStats>("Player");
    ui->RestartButton();
    // The hop for the heart, then jumps and blinks to either side, as a player moves.
    using Move = void (game::UIManager::*)();
    const Move moves[] = {
        &game::UIManager::RightJumpButtonDown,  &game::UIManager::RightJumpButtonDown,
        &game::UIManager::LeftJumpButtonDown,   &game::UIManager::LeftJumpButtonDown,
        &game::UIManager::RightBlinkButtonDown, &game::UIManager::LeftBlinkButtonDown};
    constexpr int kHeartHop = 100;  // 2 s after PLAY, standing on floor 1
    int streakTicks = 0;
    const engine::Rect band = CanvasRectOf(*ui->hud->jumpBar);
    for (int tick = 0; tick < 1500 && !stats->dead; ++tick) {
        if (tick == kHeartHop) ui->LeftJumpButtonDown();
        if (tick > kHeartHop + 60 && tick % 25 == 0) (ui->*moves[(tick / 25) % 6])();
        scene.Step(engine::Scene::kPhysicsStep);
        if (!ui->streakMenu->ActiveInHierarchy()) continue;
        ++streakTicks;
        const engine::Rect streak = CanvasRectOf(*ui->streakMenu);
        const engine::Rect hero = HeroCanvasRect(scene);
        EXPECT_FALSE(testing_support::Overlap(streak, hero)) << "tick " << tick;
        EXPECT_GT(streak.y, hero.y + hero.height) << "tick " << tick;
        EXPECT_GE(streak.y, band.y) << "below the HUD band";
    }
    EXPECT_GT(streakTicks, 0) << "no streak in the run: the heart hop missed";
}

}  // namespace
}  // namespace content
