// The pause menu on the assembled game: each way to pause (Escape, the pause button, a window
// losing focus) opens it over a run in play, and never over a run that is still loading or a
// hero that is dying. A refused pause leaves the run to go on as it would have: the loading run
// starts and plays, the dying run reaches its end-of-run menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content {
namespace {

class PauseTest : public ::testing::Test {
protected:
    PauseTest() {
        log.SetEchoToStderr(false);
        // The world goes on under the pause menu, so a thorn or an enemy met while paused would
        // read as a drain: on this seed the paused hero meets neither.
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 1});
        scene = loaded.scene.get();
        Frame();
        ui = scene->Find("UIManager")->Get<game::UIManager>();
        stats = scene->Find("Player")->Get<game::PlayerStats>();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Scene::kPhysicsStep) Frame();
    }
    bool Shown(const char* name) const { return scene->Find(name)->ActiveInHierarchy(); }

    engine::Log log;
    engine::MemoryStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
    game::UIManager* ui = nullptr;
    game::PlayerStats* stats = nullptr;
};

struct Way {
    const char* name;
    std::function<void(engine::Scene&)> pause;
};

const Way kWays[] = {
    {"Escape", [](engine::Scene& s) { s.GetInput().PressKey(engine::Key::Escape); }},
    // The button's own binding, called even where the button cannot be reached by a finger.
    {"pause button",
     [](engine::Scene& s) { s.Find("PauseButton")->Get<engine::UIButton>()->onClick(); }},
    {"focus lost", [](engine::Scene& s) { s.GetInput().SignalFocusLost(); }},
};

void Pause(engine::Scene& scene, const Way& way) {
    way.pause(scene);
    scene.Step(engine::Scene::kPhysicsStep);
    scene.GetInput().ReleaseKey(engine::Key::Escape);
}

TEST_F(PauseTest, EachWayPausesARunInPlay) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(scene->UI().Tap(*scene->Find("RestartButton")));
        // Paused once the hero stands on floor 1: the physics world goes on under a pause, and a
        // thorn where the opening drop lands would cost health that is no drain.
        Wait(2.0f);
        Pause(*scene, way);
        EXPECT_TRUE(Shown("pauseMenu"));
        EXPECT_FALSE(Shown("gameUI"));
        EXPECT_TRUE(ui->menuOpen);
        const float health = stats->health;
        Wait(1.0f);
        // The physics world goes on, so a pickup may still heal; the drain stands still.
        EXPECT_GE(stats->health, health) << "a paused run does not drain";
        EXPECT_TRUE(Shown("pauseMenu"));
        ui->runSession->EndGameButton();
        Wait(1.5f);
        ASSERT_TRUE(Shown("endGameMenu"));
        ui->runSession->EndGameMenuHomeButton();
    }
}

// Escape toggles: the second press continues the run the first one paused.
TEST_F(PauseTest, ASecondEscapeContinues) {
    ASSERT_TRUE(scene->UI().Tap(*scene->Find("RestartButton")));
    Wait(1.0f);
    Pause(*scene, kWays[0]);
    ASSERT_TRUE(Shown("pauseMenu"));
    Pause(*scene, kWays[0]);
    EXPECT_FALSE(Shown("pauseMenu"));
    EXPECT_TRUE(Shown("gameUI"));
    EXPECT_FALSE(ui->menuOpen);
    const float health = stats->health;
    Wait(0.5f);
    EXPECT_LT(stats->health, health) << "the run goes on";
    Pause(*scene, kWays[0]);
    EXPECT_TRUE(Shown("pauseMenu")) << "and a third Escape pauses it again";
}

// Within the 0.1 s between the play button and the run start, and until the loading screen
// closes, a pause would be cleared beneath its menu by the delayed start.
TEST_F(PauseTest, NoWayPausesARunStillLoading) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(scene->UI().Tap(*scene->Find("RestartButton")));
        for (const float at : {0.0f, 0.3f}) {
            SCOPED_TRACE(at);
            Wait(at);
            ASSERT_TRUE(Shown("loadingScreen"));
            Pause(*scene, way);
            EXPECT_FALSE(Shown("pauseMenu"));
            EXPECT_FALSE(ui->menuOpen);
        }
        Wait(1.0f);
        EXPECT_FALSE(Shown("loadingScreen"));
        EXPECT_FALSE(Shown("pauseMenu"));
        EXPECT_TRUE(Shown("gameUI"));
        EXPECT_LT(stats->health, stats->maxHealth) << "the run plays";
        ui->runSession->EndGameButton();
        Wait(1.5f);
        ui->runSession->EndGameMenuHomeButton();
    }
}

// A pause over a dying hero would hide the way to the end-of-run menu: its continue went on to
// bank the run and charge a new one. The dying run must reach its end-of-run menu untouched.
TEST_F(PauseTest, NoWayPausesADyingHero) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(scene->UI().Tap(*scene->Find("RestartButton")));
        Wait(1.0f);
        const int energy = store.GetInt("Currency Energy", -1);
        stats->health = -1.0f;
        Frame();
        ASSERT_TRUE(stats->dead);
        Pause(*scene, way);
        EXPECT_FALSE(Shown("pauseMenu"));
        Wait(1.5f);
        EXPECT_TRUE(Shown("endGameMenu"));
        EXPECT_FALSE(Shown("pauseMenu"));
        EXPECT_FALSE(Shown("gameUI"));
        EXPECT_TRUE(ui->menuOpen);
        EXPECT_FALSE(ui->runSession->runBanked);
        EXPECT_EQ(store.GetInt("Currency Energy", -1), energy) << "no new run was charged";
        ui->runSession->EndGameMenuHomeButton();
    }
}

}  // namespace
}  // namespace content
