/*
 * Checks how the chest menu deals its three choices and what they display. CreateOptions puts a
 * kind from 1 to 3 into each entry of option, shows the matching control in the choice at the same
 * index and fills the texts from the player's current stats. The tests compare the dealt numbers
 * with the visible controls over many openings, then probe the lookups with numbers out of range.
 */
#include "game/chest/chest_menu_options.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"
#include "support/assembled_game.h"

namespace game {
namespace {

class ChestMenuOptionsTest : public ::testing::Test {
protected:
    // The kind whose control choice c shows, 0 when it shows none or more than one.
    int ShownKind(const ChestChoiceWidgets& w) const {
        const bool shown[] = {w.IncreaseMaxHealthButton->ActiveSelf(),
                              w.IncreaseJumpCountButton->ActiveSelf(),
                              w.GainSilverCoinButton->ActiveSelf()};
        int kind = 0;
        for (int k = 1; k <= 3; ++k) {
            if (!shown[k - 1]) continue;
            // A second visible control makes the answer 0, which matches no dealt kind. With
            // health and coin both shown, kind is 1 when k reaches 3, and the result is 0.
            if (kind != 0) return 0;
            kind = k;
        }
        return kind;
    }

    // The chest menu's choices in the assembled game (content::BuildScene, seed 7).
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    engine::Scene* scene = &assembled.Scene();
    ChestMenuOptions* options = assembled.Find<ChestMenuOptions>("chestMenu");
    PlayerStats* player = assembled.Find<PlayerStats>("Player");
};

TEST_F(ChestMenuOptionsTest, EveryOpeningDealsEachKindOnceAndShowsItsControls) {
    constexpr int kOpenings = 6000;
    std::map<std::string, int> orders;
    for (int opening = 0; opening < kOpenings; ++opening) {
        options->CreateOptions();
        std::string order;
        for (std::size_t i = 0; i < kChestChoiceCount; ++i) {
            ASSERT_EQ(ShownKind(options->choice[i]), options->option[i]) << "opening " << opening;
            // The three kinds are joined into a key such as "312", so the map counts how often
            // each order was dealt.
            order += std::to_string(options->option[i]);
        }
        ++orders[order];
    }
    // Only the six permutations of 1, 2, 3 occur, each about a sixth of the time.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        std::string sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "123") << order;
        // Each order is expected 6000 / 6 = 1000 times. An even shuffle has a standard deviation
        // of about 29 here, so a margin of 150 is about five of them.
        EXPECT_NEAR(count, kOpenings / 6, 150) << order;
    }
}

TEST_F(ChestMenuOptionsTest, TextsShowTheRunAtTheMomentOfOpening) {
    player->maxHealth = 17.5f;
    player->coin = 42;
    options->CreateOptions();
    // Both texts are checked on all three choices, whichever control each one shows.
    for (const ChestChoiceWidgets& w : options->choice) {
        EXPECT_EQ(w.CurrentMaxHealthText->text, "17.5");
        EXPECT_EQ(w.CurrentSilverCoinText->text, "42");
    }
}

TEST_F(ChestMenuOptionsTest, KindsOutsideOneToThreeCountAsMaxHealth) {
    const ChestChoiceWidgets& w = options->choice[0];
    // An unknown kind falls back to the health control, whereas Option below answers 0 for a
    // position it does not have.
    for (int kind : {0, 1, 4, -1}) EXPECT_EQ(w.ControlOf(kind), w.IncreaseMaxHealthButton) << kind;
    EXPECT_EQ(w.ControlOf(2), w.IncreaseJumpCountButton);
    EXPECT_EQ(w.ControlOf(3), w.GainSilverCoinButton);
    options->option = {3, 1, 2};
    // Positions start at 1: with {3, 1, 2}, Option(1) reads the first entry, 3, and Option(3) the
    // last, 2.
    EXPECT_EQ(options->Option(1), 3);
    EXPECT_EQ(options->Option(3), 2);
    EXPECT_EQ(options->Option(0), 0);
    EXPECT_EQ(options->Option(4), 0);

    // Unwired controls are a wiring fault, loud where assertions are on.
    ChestMenuOptions& bare = scene->CreateObject("Bare").Add<ChestMenuOptions>();
    EXPECT_DEBUG_DEATH(bare.CreateOptions(), "not wired");
}

}  // namespace
}  // namespace game
