// The menus of the assembled game without a pointer: Tab reaches the play button and Enter
// presses it; in play the arrow keys are the hero's and no focus is shown.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"

namespace content {
namespace {

class MenuNavigationTest : public ::testing::Test {
protected:
    MenuNavigationTest() {
        log.SetEchoToStderr(false);
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7});
        scene = loaded.scene.get();
        Frame();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    // Holds the key for exactly one step and releases it without another, so each call advances
    // the game by one frame.
    void Key(engine::Key key) {
        scene->GetInput().PressKey(key);
        Frame();
        scene->GetInput().ReleaseKey(key);
    }
    // Gives an empty string when nothing has focus, which the test compares against directly.
    std::string Focused() const {
        const engine::SceneObject* o = scene->UI().Focused();
        return o ? o->Name() : "";
    }

    engine::Log log;
    engine::MemoryStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
};

TEST_F(MenuNavigationTest, TabReachesPlayAndEnterStartsTheRun) {
    std::set<std::string> seen;
    // Names are collected in a set, so the test does not depend on the order in which Tab visits
    // the buttons.
    for (int i = 0; i < 40; ++i) {
        Key(engine::Key::Tab);
        seen.insert(Focused());
    }
    EXPECT_TRUE(seen.count("OpenCharacterMenuButton")) << "the sub-screens are reachable too";
    // Focus is tested before each press, so no Tab is sent if it already rests on the play button.
    // The limit of 40 turns an unreachable button into a failure rather than an endless loop.
    for (int i = 0; i < 40 && Focused() != "RestartButton"; ++i) Key(engine::Key::Tab);
    ASSERT_EQ(Focused(), "RestartButton");
    Key(engine::Key::Enter);
    for (int i = 0; i < 40; ++i) Frame();
    // An empty store starts with 50 energy and a run costs 5.
    EXPECT_EQ(store.GetInt("Currency Energy", 0), 45) << "PLAY was pressed";
    EXPECT_EQ(Focused(), "") << "no focus in play";
    Key(engine::Key::Tab);
    EXPECT_EQ(Focused(), "") << "in play Tab does nothing";
    Key(engine::Key::Escape);
    Key(engine::Key::DownArrow);
    EXPECT_NE(Focused(), "") << "the pause menu can be navigated";
}

}  // namespace
}  // namespace content
