// The balances on screen of the assembled game follow the store and the debug panel: the main
// menu's energy, coins and crystal and the story screen's book count, from the start on, and
// the story screen refreshes its count whenever it opens.
#include <gtest/gtest.h>

#include <string>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"

namespace content {
namespace {

class BalanceTextsTest : public ::testing::Test {
protected:
    BalanceTextsTest() {
        log.SetEchoToStderr(false);
        store.SetInt("Currency Energy", 7);
        store.SetInt("Currency Coin", 12);
        store.SetInt("Currency Crystal", 9);
        store.SetInt("Currency Book", 4);
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7, .debugMenu = true});
        scene = loaded.scene.get();
        Frame();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Tap(const char* name) {
        EXPECT_TRUE(scene->UI().Tap(*scene->Find(name))) << name;
        Frame();
    }
    std::string TextOf(const char* name) const {
        return scene->Find(name)->Get<engine::UIText>()->text;
    }
    // The four balances as the screens hold them, without opening or closing any screen:
    // energy, coins and crystal of the main menu, then the story screen's book count.
    std::string Shown() const {
        return TextOf("mainMenuEnergyText") + ", " + TextOf("mainMenuCoinText") + ", " +
               TextOf("mainMenuCrystalText") + ", " + TextOf("storyMenuBookCountText");
    }

    engine::Log log;
    engine::MemoryStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
};

TEST_F(BalanceTextsTest, TheStoryScreenShowsTheBookBalanceEachTimeItOpens) {
    auto& books = scene->Find("currencyManager")->Get<game::CurrencyManager>()->book;
    for (const int balance : {4, 11, 0}) {
        SCOPED_TRACE(balance);
        books = balance;
        Tap("OpenStoryMenuButton");
        EXPECT_EQ(TextOf("storyMenuBookCountText"), std::to_string(balance));
        Tap("CloseStoryMenuButton");
    }
}

TEST_F(BalanceTextsTest, TheBalancesShownFollowTheStoreAndTheDebugPanel) {
    struct Step {
        const char* name;
        const char* button;  // on the debug panel; null: none
        const char* shown;
    };
    const Step steps[] = {
        {"as stored", nullptr, "7 / 20, 12, 9, 4"},
        {"wealth mode", "WealthModeButton", "100000 / 20, 100000, 100000, 100"},
        {"poor mode", "PoorModeButton", "0 / 20, 0, 0, 0"},
        {"wealth mode again", "WealthModeButton", "100000 / 20, 100000, 100000, 100"},
        {"delete progress", "DeletePrefsButton", "50 / 20, 0, 5, 0"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.button) Tap(step.button);
        EXPECT_EQ(Shown(), step.shown);
    }
}

}  // namespace
}  // namespace content
