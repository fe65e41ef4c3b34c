// The panels of the three stones of life in the assembled game: what their value changes is the
// maximum health the revive starts from (base health, plus the Orb of Health, plus the stone's
// offset), and the label over the offset says so.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badges_menu.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace content {
namespace {

TEST(BadgePanelsTest, AStoneOfLifeNamesTheMaximumHealthItChanges) {
    engine::MemoryStore store;
    testing_support::AssembledGame game(store);
    engine::Scene& scene = game.Scene();
    scene.Step(engine::Scene::kPhysicsStep);
    game::UIManager* ui = game.Find<game::UIManager>("UIManager");
    ASSERT_NE(ui, nullptr);
    ui->OpenBadgesMenu();
    const struct {
        const char* button;
        const char* panel;
        const char* label;
    } stones[] = {
        {"StoneOfLife1Button", "stoneOfLife1UpgradeMenu", "MAX HEALTH ON REVIVE"},
        {"StoneOfLife2Button", "stoneOfLife2UpgradeMenu", "MAX HEALTH, JUMPS ON REVIVE"},
        {"StoneOfLife3Button", "stoneOfLife3UpgradeMenu", "MAX HEALTH, BLINK ON REVIVE"},
    };
    for (const auto& stone : stones) {
        SCOPED_TRACE(stone.button);
        scene.UI().Tap(*scene.Find(stone.button));
        scene.Step(engine::Scene::kPhysicsStep);
        engine::SceneObject* panel = scene.Find(stone.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->ActiveInHierarchy());
        engine::SceneObject* inner = panel->FindChild("Panel");
        ASSERT_NE(inner, nullptr);
        const engine::SceneObject* label = inner->FindChild("Value Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Get<engine::UIText>()->text, stone.label);
        ui->badgesMenuLogic->CloseUpgradeMenus();
    }
}

}  // namespace
}  // namespace content
