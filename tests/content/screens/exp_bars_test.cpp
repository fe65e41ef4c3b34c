// The two experience bars of the assembled game, the main menu's and the character menu's, show
// the selected character's experience by one rule, read from the store as the game starts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/progression/character_menu.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content {
namespace {

TEST(ExpBarsTest, BothBarsAgreeAndAreFullAtTheLastLevel) {
    struct Case {
        int expLevel, exp;
        float fill;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 0.3f, "3 / 10"},
                                           {20, 100, 0.5f, "100 / 200"},
                                           {21, 0, 1.0f, "MAX"},
                                           {21, 4000, 1.0f, "MAX"},
                                           {INT_MAX, INT_MIN, 1.0f, "MAX"}}) {
        SCOPED_TRACE(::testing::Message() << "exp level " << c.expLevel << ", exp " << c.exp);
        engine::Log log;
        log.SetEchoToStderr(false);
        engine::MemoryStore store;
        store.SetInt("Character 1 Exp Level", c.expLevel);
        store.SetInt("Character 1 Exp", c.exp);
        LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7});
        engine::Scene& scene = *loaded.scene;
        scene.Step(engine::Scene::kPhysicsStep);
        const auto* ui = scene.Find("UIManager")->Get<game::UIManager>();
        EXPECT_FLOAT_EQ(ui->hud->expBarSlider->Value(), c.fill) << "main menu";

        ASSERT_TRUE(scene.UI().Tap(*scene.Find("OpenCharacterMenuButton")));
        scene.Step(engine::Scene::kPhysicsStep);
        const game::CharacterMenu& menu = *ui->characterMenuLogic;
        EXPECT_FLOAT_EQ(menu.expBarSlider->Value(), c.fill) << "character menu";
        EXPECT_EQ(menu.expBarText->text, c.text);
    }
}

}  // namespace
}  // namespace content
