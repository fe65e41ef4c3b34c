#include "game/run/state_hash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/run/player_stats.h"

namespace game {
namespace {

// A small world of two objects, the run statistics and a store.
struct World {
    World() {
        log.SetEchoToStderr(false);
        parent = &scene.CreateObject("Floor 1");
        child = &scene.CreateObject("Door", parent);
        child->SetPosition({0.7f, -4.95f});
        store.SetInt("Currency Coin", 3);
        stats.health = 12.5f;
        stats.score = 2;
    }
    uint64_t Hash() const { return HashRunState(scene, stats, store); }

    // The log and the store come before the scene because its initializer takes their addresses.
    // Members are destroyed in reverse order, so the scene goes first.
    engine::Log log;
    engine::MemoryStore store;
    engine::Scene scene{{&log, &store, nullptr}};
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* child = nullptr;
    PlayerStats stats;  // only read, so it needs no place in the scene
};

TEST(StateHashTest, TheSameStateHashesAlike) {
    const World w;
    EXPECT_EQ(w.Hash(), w.Hash());
    // The temporary world has objects at other addresses, so this fails if a pointer value gets
    // into the hash.
    EXPECT_EQ(w.Hash(), World().Hash());
    StateHash a, b;
    EXPECT_EQ(a.Add(1).Add(2.0f).Add("x").Value(), b.Add(1).Add(2.0f).Add("x").Value());
}

// Each change is the smallest of its kind; every one must show.
TEST(StateHashTest, EveryPartOfTheStateChangesTheValue) {
    struct Case {
        const char* what;
        std::function<void(World&)> change;
    };
    // The last row stores 0 under a key the world lacks, so the key's presence alone must alter
    // the hash.
    const std::vector<Case> cases{
        {"a position by one step of the last bit",
         [](World& t) {
             // From 0.7 towards 1.0, nextafter gives the very next larger float, about 0.00000006
             // away.
             const engine::Vec2 p = t.child->Position();
             t.child->SetPosition({std::nextafter(p.x, 1.0f), p.y});
         }},
        {"an object switched off", [](World& t) { t.child->SetActive(false); }},
        {"an object destroyed", [](World& t) { t.scene.Destroy(*t.child); }},
        {"an object created", [](World& t) { t.scene.CreateObject("Coin(Clone)"); }},
        {"an object renamed", [](World& t) { t.child->SetName("Door(Clone)"); }},
        {"an object moved to another parent", [](World& t) { t.child->SetParent(nullptr); }},
        {"a run statistic", [](World& t) { t.stats.coin += 1; }},
        {"a float run statistic", [](World& t) { t.stats.health -= 0.001f; }},
        {"a flag of the run", [](World& t) { t.stats.dead = true; }},
        {"a store value", [](World& t) { t.store.SetInt("Currency Coin", 4); }},
        {"a store key", [](World& t) { t.store.SetInt("High Score", 0); }},
    };
    for (const Case& c : cases) {
        // A fresh world for each row keeps one change from hiding or helping another.
        World t;
        const uint64_t before = t.Hash();
        c.change(t);
        EXPECT_NE(t.Hash(), before) << c.what;
    }
}

// Length-prefixed texts: "ab" + "c" is not "a" + "bc".
TEST(StateHashTest, TextsCannotRunIntoEachOther) {
    StateHash a, b;
    EXPECT_NE(a.Add("ab").Add("c").Value(), b.Add("a").Add("bc").Value());
}

}  // namespace
}  // namespace game
