#include "game/chest/chest_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/chest/chest_menu_option.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

class ChestMenuTest : public ::testing::Test {
protected:
    // The assembled game has no second chest panel yet, so the test builds one over its hero and
    // UI manager.
    ChestMenuTest() {
        engine::SceneObject& panel = scene->CreateObject("Chest Panel");
        menu = &panel.Add<ChestMenu>();
        for (std::size_t o = 0; o < 3; ++o) {
            engine::SceneObject& optionObject = scene->CreateObject("Option", &panel);
            ChestMenuOption& option = optionObject.Add<ChestMenuOption>();
            option.playerStats = player;
            option.uiManager = ui;
            for (auto& button : option.buttons)
                button = &scene->CreateObject("Reward", &optionObject);
            auto text = [&](engine::Required<engine::UIText*>& field) {
                field = &scene->CreateObject("Text", &optionObject).Add<engine::UIText>();
            };
            for (engine::Required<engine::UIText*>* field :
                 {&option.heart_text1, &option.heart_text2, &option.greenPotion1_text2,
                  &option.greenPotion2_text2, &option.bluePotion_text2, &option.redPotion_text2,
                  &option.coin_text1, &option.coin_text2, &option.crystal_text1,
                  &option.crystal_text2}) {
                text(*field);
            }
            menu->option[o] = &option;
        }
    }

    ChestMenuOption& Option(std::size_t i) { return *menu->option[i]; }
    // The indices of the shown rewards of one option.
    std::set<int> Shown(const ChestMenuOption& option) const {
        // A set lets a test check both how many rewards are visible and which ones: {6} means only
        // the last reward shows, and an empty set means none does.
        std::set<int> shown;
        for (int i = 0; i < chest_reward::count; ++i) {
            if (option.buttons[static_cast<std::size_t>(i)]->ActiveSelf()) shown.insert(i);
        }
        return shown;
    }

    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store, 11};
    engine::Scene* scene = &assembled.Scene();
    PlayerStats* player = assembled.Find<PlayerStats>("Player");
    UIManager* ui = assembled.Find<UIManager>("UIManager");
    ChestMenu* menu = nullptr;
};

TEST_F(ChestMenuTest, KeyBShowsThreeDifferentRewards) {
    std::set<int> seen;
    for (int round = 0; round < 500; ++round) {
        // The key is pressed, seen by one step and released in each round, so that every round
        // begins with a new press.
        scene->GetInput().PressKey(engine::Key::B);
        scene->Step(engine::Scene::kPhysicsStep);
        scene->GetInput().ReleaseKey(engine::Key::B);
        std::set<int> all;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::set<int> shown = Shown(Option(i));
            // This has to stop the test on failure, because reading the first element of an empty
            // set below is undefined.
            ASSERT_EQ(shown.size(), 1u);
            all.insert(*shown.begin());
        }
        // Three options showing 0, 4 and 6 give a set of three; a repeated reward would shrink it
        // to two and fail the round.
        ASSERT_EQ(all.size(), 3u) << "round " << round;
        seen.insert(all.begin(), all.end());
    }
    // Over the 500 rounds each of the seven rewards must turn up at least once, so none is left
    // out of the deal.
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(ChestMenuTest, GiveOptionShowsOneRewardOrNoneOutsideTheTable) {
    ChestMenuOption& option = Option(0);
    // Index 6 is the last valid reward and 7 the first past the end. Showing 6 first means the
    // following call with -1 must also hide a reward that was visible.
    option.GiveOption(6);
    EXPECT_EQ(Shown(option), std::set<int>{6});
    for (int outside : {-1, 7, 100}) {
        option.GiveOption(outside);
        EXPECT_TRUE(Shown(option).empty()) << outside;
    }
}

TEST_F(ChestMenuTest, ShuffledAmountsStayInTheirRangesAndTextsFollowTheRun) {
    ChestMenuOption& option = Option(1);
    player->health = 7.5f;
    player->maxHealth = 12.0f;
    player->maxJumpCount = 4;
    player->blinkCooldown = 13.5f;
    player->coin = 9;
    player->crystal = 2;
    std::set<int> hearts, coins, crystals;
    // Collecting the amounts in sets checks the range from both sides: no value may fall outside
    // it, and over 400 shuffles each value inside it must appear.
    for (int i = 0; i < 400; ++i) {
        option.ShuffleOption();
        hearts.insert(option.heart_num1);
        coins.insert(option.coin_num1);
        crystals.insert(option.crystal_num1);
        ASSERT_EQ(Shown(option).size(), 1u);
    }
    EXPECT_EQ(hearts, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(crystals, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(*coins.begin(), 10);
    EXPECT_EQ(*coins.rbegin(), 20);
    // Both ends are included, so 10 to 20 makes eleven different amounts.
    EXPECT_EQ(coins.size(), 11u);
    // The texts are compared after the loop, so they must match the amounts of the last shuffle.
    EXPECT_EQ(option.heart_text1->text, "+" + std::to_string(option.heart_num1));
    EXPECT_EQ(option.heart_text2->text, "7.5");
    EXPECT_EQ(option.greenPotion1_text2->text, "4");
    // Both green potions act on the jump count, so both show the same current value of 4.
    EXPECT_EQ(option.greenPotion2_text2->text, "4");
    EXPECT_EQ(option.bluePotion_text2->text, "13.5");
    // A whole float is shown without decimals, 12.0 as "12", while 7.5 keeps its fraction.
    EXPECT_EQ(option.redPotion_text2->text, "12");
    EXPECT_EQ(option.coin_text1->text, std::to_string(option.coin_num1));
    EXPECT_EQ(option.coin_text2->text, "9");
    EXPECT_EQ(option.crystal_text1->text, std::to_string(option.crystal_num1));
    EXPECT_EQ(option.crystal_text2->text, "2");
}

// Each reward acts on the run and then continues it.
TEST_F(ChestMenuTest, RewardsActOnTheRunAndContinueIt) {
    ChestMenuOption& option = Option(2);
    // The flag is raised before each reward, so finding it lowered proves that this reward closed
    // the menu and not an earlier one.
    auto take = [&](void (ChestMenuOption::*reward)()) {
        ui->menuOpen = true;
        (option.*reward)();
        EXPECT_FALSE(ui->menuOpen);
    };
    // The amounts are set by hand in place of a shuffle, which makes the sums below exact: 5 + 13
    // = 18 coins and 1 + 3 = 4 crystals. The heart would take health from 8 to 12, but the maximum
    // of 10 holds it.
    option.heart_num1 = 4;
    option.coin_num1 = 13;
    option.crystal_num1 = 3;
    player->maxHealth = 10.0f;
    player->health = 8.0f;
    take(&ChestMenuOption::HeartButton);
    EXPECT_FLOAT_EQ(player->health, 10.0f);  // never above the maximum
    take(&ChestMenuOption::RedPotionButton);
    EXPECT_FLOAT_EQ(player->maxHealth, 11.0f);
    player->maxJumpCount = 3;
    take(&ChestMenuOption::GreenPotion1Button);
    EXPECT_EQ(player->maxJumpCount, 4);
    // This potion is worth two jumps, 4 to 6, where the first one gives a single jump, 3 to 4.
    take(&ChestMenuOption::GreenPotion2Button);
    EXPECT_EQ(player->maxJumpCount, 6);
    // Starting one below the cap leaves room for only one of the two jumps, so the result must be
    // the cap and not one above it.
    player->maxJumpCount = PlayerStats::kJumpCountCap - 1;
    take(&ChestMenuOption::GreenPotion2Button);  // each step is held to the cap
    EXPECT_EQ(player->maxJumpCount, PlayerStats::kJumpCountCap);
    player->blinkCooldown = 14.0f;
    take(&ChestMenuOption::BluePotionButton);
    EXPECT_FLOAT_EQ(player->blinkCooldown, 13.5f);
    player->coin = 5;
    take(&ChestMenuOption::CoinButton);
    EXPECT_EQ(player->coin, 18);
    player->crystal = 1;
    take(&ChestMenuOption::CrystalButton);
    EXPECT_EQ(player->crystal, 4);
}

}  // namespace
}  // namespace game
