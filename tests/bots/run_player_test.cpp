// One run of the real game played by a bot, headless, from a fresh save.
#include "bots/run_player.h"

#include <gtest/gtest.h>

#include <thread>

#include "content/game_scene.h"
#include "engine/store/memory_store.h"
#include "game/badges/badge_balance.h"
#include "game/progression/save_manager.h"

namespace bots {
namespace {

bool SameRun(const RunResult& a, const RunResult& b) {
    const auto hits = [](const RunResult& r) {
        std::vector<std::pair<std::string, int>> out;
        for (const Hits& h : r.hits) out.emplace_back(h.source, h.count);
        return out;
    };
    return a.floors == b.floors && a.score == b.score && a.timeAlive == b.timeAlive &&
           a.coins == b.coins && a.chests == b.chests && a.merchants == b.merchants &&
           a.causeOfDeath == b.causeOfDeath && a.ticks == b.ticks && hits(a) == hits(b);
}

TEST(RunPlayerTest, AnIdleHeroIsDrainedOnTheFirstFloor) {
    const RunResult r = PlayRun({.seed = 3, .bot = "idle"});
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.cut);
    EXPECT_EQ(r.causeOfDeath, "health drain");
    EXPECT_TRUE(r.hits.empty());
    EXPECT_LE(r.floors, 1);
    // The knight's 15 health at 0.65 a second, a flame diamond on the way in, the loading screen.
    EXPECT_GT(r.timeAlive, 20.0);
    EXPECT_LT(r.timeAlive, 30.0);
}

TEST(RunPlayerTest, TheDoorBotBreaksDoorsAndGoesDown) {
    const RunResult r = PlayRun({.seed = 2, .bot = "door"});
    ASSERT_TRUE(r.started);
    EXPECT_GE(r.floors, 5);
}

TEST(RunPlayerTest, ARunThatOutlivesTheTimeLimitIsCutThereAndCounted) {
    const RunResult r = PlayRun({.seed = 3, .bot = "idle", .timeLimit = 5.0});
    EXPECT_TRUE(r.cut);
    EXPECT_EQ(r.causeOfDeath, "time limit");
    EXPECT_NEAR(r.timeAlive, 5.0, 0.03);
}

TEST(RunPlayerTest, ARareChestIsAnsweredAndTheRunGoesOn) {
    // Seed 62's first chest, on floor 11, is a rare one: its panel covers the usual three
    // buttons, and a bot that only knew those stood before it until the time limit.
    for (const char* bot : {"greedy", "shopper"}) {
        const RunResult r = PlayRun({.seed = 62, .bot = bot, .timeLimit = 60.0});
        ASSERT_TRUE(r.started) << bot;
        EXPECT_FALSE(r.cut) << bot;
        EXPECT_GE(r.chests, 1) << bot;
        EXPECT_GE(r.floors, 11) << bot;
    }
}

TEST(RunPlayerTest, ASeedPlaysTheSameRunOnAnyThreadWithSharedOrOwnAssets) {
    const content::SharedAssets assets;
    const RunResult alone = PlayRun({.seed = 11, .bot = "greedy"});
    RunResult a;
    RunResult b;
    std::thread first([&] { a = PlayRun({.seed = 11, .bot = "greedy", .assets = &assets}); });
    std::thread second([&] { b = PlayRun({.seed = 11, .bot = "greedy", .assets = &assets}); });
    first.join();
    second.join();
    EXPECT_TRUE(SameRun(alone, a));
    EXPECT_TRUE(SameRun(a, b));
    EXPECT_GT(alone.floors, 1) << "the greedy bot should leave the first floor";
}

TEST(RunPlayerTest, TheSaveStartsWithTheChosenCharacterAndBadges) {
    // The Orb of Health adds health, so the same idle hero lives longer.
    const RunResult plain = PlayRun({.seed = 3, .bot = "idle"});
    const RunResult orb =
        PlayRun({.seed = 3, .bot = "idle", .badges = {{.name = "Orb of Health", .level = 3}}});
    EXPECT_GT(orb.timeAlive, plain.timeAlive + 1.0);
    const RunResult red = PlayRun({.seed = 3, .bot = "idle", .character = 5});
    EXPECT_NE(red.timeAlive, plain.timeAlive) << "the red character has more health";
}

// Every badge, named by the stem of either of its store keys, is written at its level under the
// key the save manager reads, in a slot of its own: the stones' level keys have brackets their
// equipped keys lack ("Stone of Life (Health) Level", "Stone of Life Health Equipped").
TEST(RunPlayerTest, EveryBadgeOfTheTableIsCarriedAtItsLevel) {
    using game::SaveManager;
    const auto stem = [](std::string_view key, std::string_view suffix) {
        return std::string(key.substr(0, key.size() - suffix.size()));
    };
    for (const auto& row : game::badge_balance::kBadges) {
        for (const std::string& name :
             {stem(SaveManager::badgeLevel(row.number), " Level"),
              stem(SaveManager::badgeEquipped(row.number), " Equipped")}) {
            const RunSetup setup{.badges = {{.name = "Orb of Jump"}, {.name = name, .level = 2}}};
            ASSERT_EQ(CheckSetup(setup), "") << name;
            engine::MemoryStore store;
            WriteStartingSave(setup, store);
            EXPECT_EQ(store.GetInt(SaveManager::badgeLevel(row.number), 0), 2) << name;
            EXPECT_EQ(store.GetInt(SaveManager::badgeSlotUnlocked(2), 0), 1) << name;
            EXPECT_EQ(store.GetInt(SaveManager::selectedBadge(2), 0), row.number) << name;
        }
    }
}

TEST(RunPlayerTest, ASaveThatCannotBeMadeIsRefusedAndNotPlayed) {
    struct Case {
        RunSetup setup;
        const char* why;
    };
    const Case cases[] = {
        {{.bot = "lazy"}, "no bot named 'lazy'"},
        {{.character = 7}, "the character is a number from 1 to 6"},
        {{.badges = {{.name = "Orb of Luck"}}}, "no badge named 'Orb of Luck'"},
        {{.badges = {{.name = "Orb of Jump", .level = 0}}}, "a badge's level is 1 or more"},
        {{.timeLimit = 0.0}, "the time limit is above 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSetup(c.setup), c.why);
        EXPECT_FALSE(PlayRun(c.setup).started) << c.why;
        engine::MemoryStore store;
        WriteStartingSave(c.setup, store);
        EXPECT_TRUE(store.Entries().empty()) << c.why;
    }
    EXPECT_EQ(CheckSetup({.bot = "shopper", .character = 6, .badges = {{.name = "Orb of Jump"}}}),
              "");
}

}  // namespace
}  // namespace bots
