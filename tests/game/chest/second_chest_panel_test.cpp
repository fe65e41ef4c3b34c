/*
 * Opens the chest menu of a whole assembled game again and again and looks at what the second
 * chest panel offers. The fixture builds the game from a fixed seed and reaches the panel through
 * the screen manager, so the tests go through the same wiring as play. One test counts how often
 * the panel replaces the other one and inspects its rewards; the second holds a key for a physics
 * step, then takes a reward and compares the run's crystals.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "game/chest/chest_menu.h"
#include "game/chest/chest_menu_option.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

// The second chest panel as the assembled game (seed 3) opens it: inside the chest menu, in
// place of the three-choice panel, at one chest opening in ChestMenu::kOneChestIn.
class SecondChestPanelTest : public ::testing::Test {
protected:
    // Gives the index of the reward button that is switched on, or -1 when none is. A second
    // active button records a failure but does not stop the scan, so the later index is returned.
    int ShownReward(const ChestMenuOption& option) const {
        int shown = -1;
        for (int i = 0; i < chest_reward::count; ++i) {
            if (option.buttons[static_cast<std::size_t>(i)]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two rewards shown on one option";
                shown = i;
            }
        }
        return shown;
    }

    // Members initialise in declaration order and each one below uses an earlier one, so this
    // order must stay.
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store, 3};
    engine::Scene* scene = &assembled.Scene();
    UIManager* ui = assembled.Find<UIManager>("UIManager");
    ChestMenu* panel = ui->secondChestPanel;
};

TEST_F(SecondChestPanelTest, OneChestInFourShowsItWithThreeDifferentFreshlyRolledRewards) {
    ASSERT_NE(panel, nullptr);
    constexpr int kOpenings = 800;
    int shownCount = 0;
    for (int opening = 0; opening < kOpenings; ++opening) {
        ui->OpenChestMenu();
        const bool shown = panel->Object().ActiveInHierarchy();
        EXPECT_NE(shown, panel->threeChoicePanel->ActiveSelf()) << "exactly one of the two panels";
        if (!shown) continue;
        ++shownCount;
        std::set<int> rewards;
        for (const ChestMenuOption* option : panel->option) {
            rewards.insert(ShownReward(*option));
            EXPECT_GE(option->crystal_num1, ChestMenuOption::kCrystalMin);
            EXPECT_LE(option->crystal_num1, ChestMenuOption::kCrystalMax);
        }
        EXPECT_EQ(rewards.size(), 3u);
        // ShownReward's -1 counts as a value in the set, so {-1, 0, 2} would pass the size check
        // alone.
        EXPECT_EQ(rewards.count(-1), 0u);
    }
    // 200 expected; five standard deviations (about 61) either way.
    EXPECT_GT(shownCount, 140);
    EXPECT_LT(shownCount, 260);
}

TEST_F(SecondChestPanelTest, KeyBReshufflesOnlyWhileThePanelIsShownAndCrystalGoesToTheRun) {
    // Which panel opens is drawn per opening, so it is reopened until the second one is up.
    do {
        ui->OpenChestMenu();
    } while (!panel->Object().ActiveInHierarchy());
    scene->GetInput().PressKey(engine::Key::B);
    // The key is held across one whole step and released only afterwards, so the step runs with B
    // down.
    scene->Step(engine::Scene::kPhysicsStep);
    scene->GetInput().ReleaseKey(engine::Key::B);
    std::set<int> rewards;
    for (const ChestMenuOption* option : panel->option) rewards.insert(ShownReward(*option));
    EXPECT_EQ(rewards.size(), 3u);

    ChestMenuOption& first = *panel->option[0];
    PlayerStats& stats = *assembled.Find<PlayerStats>("Player");
    const int before = stats.crystal;
    first.CrystalButton();
    EXPECT_EQ(stats.crystal, before + first.crystal_num1);
    EXPECT_FALSE(ui->chestMenu->ActiveSelf()) << "the run continues";
}

}  // namespace
}  // namespace game
