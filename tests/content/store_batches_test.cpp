// Each change of the game that writes several values is one batch of the store, so the SQLite
// store keeps all of it or none when the game is killed in between: checked on the assembled
// game with a store that records which keys each batch wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "game/progression/character_stats.h"
#include "game/run/player_stats.h"

namespace content {
namespace {

using Keys = std::set<std::string>;

class RecordingStore : public engine::MemoryStore {
public:
    // The keys of each batch, and each write outside a batch on its own, in order.
    std::vector<Keys> groups;

    void SetInt(std::string_view key, int value) override {
        MemoryStore::SetInt(key, value);
        if (inBatch_) {
            current_.insert(std::string(key));
        } else {
            groups.push_back({std::string(key)});
        }
    }

protected:
    void BeginBatch() override {
        inBatch_ = true;
        current_.clear();
    }
    void CommitBatch() override {
        inBatch_ = false;
        groups.push_back(current_);
    }

private:
    bool inBatch_ = false;
    Keys current_;
};

class StoreBatchesTest : public ::testing::Test {
public:  // for the cases' own steps
    void Start() {
        log.SetEchoToStderr(false);
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7});
        scene = loaded.scene.get();
        Frame();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Scene::kPhysicsStep) Frame();
    }
    void Tap(const std::string& name) {
        engine::SceneObject* object = scene->Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(scene->UI().Tap(*object)) << name;
        Frame();
    }
    // The groups written by `change`, with the writes before it forgotten.
    std::vector<Keys> Recorded(const std::function<void()>& change) {
        store.groups.clear();
        change();
        return store.groups;
    }

    engine::Log log;
    RecordingStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
};

struct Change {
    const char* name;
    std::vector<std::pair<const char*, int>> stored;
    std::vector<const char*> before;  // taps that lead to the change
    std::function<void(StoreBatchesTest&)> act;
    Keys together;  // written in one batch
};

TEST_F(StoreBatchesTest, EachChangeOfSeveralValuesIsOneBatch) {
    const auto tap = [](const char* name) { return [name](StoreBatchesTest& t) { t.Tap(name); }; };
    const Change changes[] = {
        {"a character bought",
         {{"Currency Crystal", 1000}},
         {"OpenCharacterMenuButton", "GreenCharacterButton"},
         tap("unlockButton2"),
         {"Character 2 Unlocked", "Currency Crystal"}},
        {"a level-up token spent",
         {{"Character 1 Level Up Token", 1}},
         {"OpenCharacterMenuButton", "NormalCharacterButton"},
         tap("levelUpButton"),
         {"Character 1 Exp", "Character 1 Exp Level", "Character 1 Upgraded Level",
          "Character 1 Level Up Token"}},
        {"a level-up by experience",
         {{"Character 1 Exp", 9}},
         {},
         [](StoreBatchesTest& t) {
             t.scene->Find("characterStats")->Get<game::CharacterStats>()->IncreaseEXP();
         },
         {"Character 1 Exp", "Character 1 Exp Level", "Character 1 Upgraded Level",
          "Character 1 Level Up Token"}},
        {"coins converted",
         {{"Currency Coin", 1000}},
         {"OpenShopMenuButton", "ConvertCoinToEnergyButton"},
         tap("ConvertCoinToEnergyAcceptButton"),
         {"Currency Coin", "Currency Energy"}},
        {"a run banked, paying a feat and the day's first run",
         {{"Runs Banked", 9}},
         {"RestartButton"},
         [](StoreBatchesTest& t) {
             t.Wait(1.0f);
             auto* stats = t.scene->Find("Player")->Get<game::PlayerStats>();
             stats->coin = stats->crystal = stats->book = 2;
             stats->score = 3;
             t.Tap("PauseButton");
             t.Tap("EndGameButton");
             t.Wait(1.5f);
             t.Tap("EndGameMenuHomeButton");
         },
         {"Best Floor", "High Score", "Currency Coin", "Currency Crystal", "Currency Book",
          "Runs Banked", "Best Clean Floors", "Feat Paid: Play 10 runs", "Daily Bonus Day"}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // The last case's game goes first: it may still write while it is torn down.
        loaded = LoadedScene();
        store = RecordingStore();
        for (const auto& [key, value] : c.stored) store.SetInt(key, value);
        Start();
        for (const char* name : c.before) Tap(name);
        const std::vector<Keys> groups = Recorded([&] { c.act(*this); });
        const bool landedTogether = std::any_of(groups.begin(), groups.end(), [&](const Keys& g) {
            return std::includes(g.begin(), g.end(), c.together.begin(), c.together.end());
        });
        EXPECT_TRUE(landedTogether);
        for (const std::string& key : c.together) EXPECT_TRUE(store.HasKey(key)) << key;
    }
}

}  // namespace
}  // namespace content
