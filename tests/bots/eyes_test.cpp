// What a bot sees of the assembled scene.
#include "bots/eyes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "bots/controls.h"
#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/piece_names.h"
#include "game/run/player_stats.h"

namespace bots {
namespace {

TEST(EyesTest, NamesAreSortedIntoWhatTheyAreToABot) {
    struct Case {
        std::string_view name;
        std::optional<ThingKind> kind;
    };
    const Case cases[] = {
        {"Door", ThingKind::Door},
        {"Heart", ThingKind::Heart},
        {game::pieces::kRoomCoin.Clone(), ThingKind::Coin},
        {game::pieces::kChest.Clone(), ThingKind::Chest},
        {"Thorn", ThingKind::Hazard},
        {"Goblin Rider", ThingKind::Enemy},
        {game::pieces::kArrow.Clone(), ThingKind::Enemy},
        {"Step", ThingKind::Wall},
        {"Back Wall", std::nullopt},
        {"Jump Count Restart", std::nullopt},
    };
    for (const Case& c : cases) {
        const ThingKind* kind = KindOfName(c.name);
        EXPECT_EQ(kind ? std::optional(*kind) : std::nullopt, c.kind) << c.name;
    }
}

TEST(EyesTest, TheRunScreenShowsTheHeroTheHudAndTheFirstFloor) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    content::LoadedScene loaded =
        content::BuildScene({.services = {&log, &store, nullptr}, .seed = 5});
    engine::Scene& scene = *loaded.scene;
    // One step runs before the first look, which must then report the main menu.
    scene.Step(engine::Scene::kPhysicsStep);
    const Eyes eyes(scene);
    EXPECT_EQ(eyes.Look().screen, Screen::MainMenu);

    Controls controls(scene);
    ASSERT_TRUE(controls.Tap("RestartButton"));
    // The tap only begins the run; 150 physics steps pass before the second look, which must by
    // then find the play screen and floor 1.
    for (int i = 0; i < 150; ++i) scene.Step(engine::Scene::kPhysicsStep);
    const View view = eyes.Look();
    const auto* stats = scene.Find("Player")->Get<game::PlayerStats>();
    EXPECT_EQ(view.screen, Screen::Play);
    EXPECT_EQ(view.floor, 1);
    // Health and jumps are expected to equal what the hero's live component holds at this same
    // moment, so the test needs no fixed numbers.
    EXPECT_EQ(view.health, stats->health);
    EXPECT_EQ(view.jumps, stats->jumpCount);
    EXPECT_TRUE(view.blinkReady);
    EXPECT_LT(view.leftBoundary, view.hero.x);
    EXPECT_GT(view.rightBoundary, view.hero.x);
    const auto has = [&view](ThingKind kind) {
        return std::any_of(view.things.begin(), view.things.end(),
                           [kind](const Thing& t) { return t.kind == kind; });
    };
    EXPECT_TRUE(has(ThingKind::Door));
    EXPECT_TRUE(has(ThingKind::Wall));
    for (const Thing& t : view.things) {
        // The product is zero when either side is zero, so this one comparison rejects a wall that
        // is flat in width or in height.
        if (t.kind == ThingKind::Wall) {
            EXPECT_GT(t.size.x * t.size.y, 0.0f) << t.name;
        }
    }
}

}  // namespace
}  // namespace bots
