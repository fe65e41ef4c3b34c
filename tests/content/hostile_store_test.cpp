// The assembled game on a store whose every key holds a hostile value (INT_MAX, INT_MIN, -1),
// as a hand-edited or damaged file may: every screen is opened and every button of it pressed,
// and two runs are played and banked. Under the sanitizer build any overflow stops the test;
// the balances the runs bank stop at the ends of int.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"

namespace content {
namespace {

// Every control of the main menu's screens, in the order a curious player might press them.
// A tap that cannot land (a disabled or hidden control) simply does nothing.
const std::vector<std::string> kMenuTaps = {"OpenSettingsMenuButton",
                                            "musicVolumeDownButton",
                                            "musicVolumeDownButton",
                                            "musicVolumeUpButton",
                                            "masterVolumeDownButton",
                                            "masterVolumeUpButton",
                                            "masterVolumeUpButton",
                                            "CloseSettingsMenuButton",
                                            "OpenCharacterMenuButton",
                                            "NormalCharacterButton",
                                            "levelUpButton",
                                            "GreenCharacterButton",
                                            "unlockButton2",
                                            "BlueCharacterButton",
                                            "unlockButton3",
                                            "MerchantCharacterButton",
                                            "unlockButton4",
                                            "RedCharacterButton",
                                            "unlockButton5",
                                            "PurpleCharacterButton",
                                            "unlockButton6",
                                            "levelUpButton",
                                            "selectButton",
                                            "CloseCharacterMenuButton",
                                            "OpenBadgesMenuButton",
                                            "CloseBadgesMenuButton",
                                            "OpenStoryMenuButton",
                                            "CloseStoryMenuButton",
                                            "OpenShopMenuButton",
                                            "CloseShopMenuButton",
                                            "OpenPermenantUpgradesMenuButton",
                                            "ClosePermenantUpgradesMenuButton",
                                            "OpenAchievementsMenuButton",
                                            "CloseAchievementsMenuButton",
                                            "OpenLeaderboardButton",
                                            "CloseLeaderboardButton"};

// Each test runs once per value of the suite at the end, so two tests make six runs. The scene
// pointers stay null until Start is called, which every test must do first.
class HostileStoreTest : public ::testing::TestWithParam<int> {
protected:
    // Fills the store before building the scene, so the game loads the hostile values from the
    // start rather than meeting them later.
    void Start(bool energyForTwoRuns) {
        log.SetEchoToStderr(false);
        for (std::string_view key : game::kSaveKeys) store.SetInt(key, GetParam());
        // Written after the loop, which would otherwise put the hostile value back. A run costs 5,
        // so 10 pays for exactly two, and the energy left at the end can be checked against 0.
        if (energyForTwoRuns) store.SetInt("Currency Energy", 10);
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7});
        scene = loaded.scene.get();
        Frame();
        ui = scene->Find("UIManager")->Get<game::UIManager>();
        stats = scene->Find("Player")->Get<game::PlayerStats>();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    // Runs whole steps until their sum reaches the given time, so it may overshoot by less than
    // one step. Zero or a negative time runs none.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Scene::kPhysicsStep) Frame();
    }
    // A name not found in the scene is passed over and the result of the tap is ignored, but a
    // frame is stepped either way. Presses therefore never fall in the same frame.
    void Tap(const std::string& name) {
        if (engine::SceneObject* object = scene->Find(name)) scene->UI().Tap(*object);
        Frame();
    }
    // A run that breaks three doors, takes three of each pickup and ends; `leave` banks it.
    void PlayARun(const std::string& leave) {
        // Expects the caller to have just started a run by a tap, and gives it a second to get
        // going.
        Wait(1.0f);
        auto* characterStats = scene->Find("characterStats")->Get<game::CharacterStats>();
        for (int door = 0; door < 3; ++door) characterStats->IncreaseEXP();
        // The pickups are set directly instead of collected, so each run banks exactly 3 of each,
        // whatever the tower holds.
        stats->coin = stats->crystal = stats->book = 3;
        Tap("PauseButton");
        Tap("EndGameButton");
        // The end-of-run menu is not expected at once after the run is ended, hence the wait
        // before it is checked.
        Wait(1.5f);
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // later steps of the test still run.
        ASSERT_TRUE(scene->Find("endGameMenu")->ActiveInHierarchy());
        Tap(leave);
    }

    engine::Log log;
    engine::MemoryStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
    game::UIManager* ui = nullptr;
    game::PlayerStats* stats = nullptr;
};

// Energy keeps the hostile value here, so whether the run starts depends on the parameter.
TEST_P(HostileStoreTest, EveryMenuButtonIsSafe) {
    Start(false);
    for (const std::string& name : kMenuTaps) Tap(name);
    Tap("RestartButton");
    Wait(1.0f);
    // INT_MAX covers the cost and the run begins. INT_MIN and -1 do not, so the not-enough-energy
    // menu must be open instead, and menuOpen must agree with it.
    const bool runs = GetParam() >= game::kRunEnergyCost;
    EXPECT_EQ(scene->Find("notEnoughEnergyMenu")->ActiveInHierarchy(), !runs);
    EXPECT_EQ(ui->menuOpen, !runs);
}

// The first run is left by the restart button, which begins the second, and the second by the home
// button, which must end on the main menu.
TEST_P(HostileStoreTest, TwoRunsBankWithoutOverflow) {
    Start(true);
    for (const std::string& name : kMenuTaps) Tap(name);
    Tap("RestartButton");
    PlayARun("EndGameMenuRestartButton");
    PlayARun("EndGameMenuHomeButton");
    // Added in two steps, as the runs bank one after the other. INT_MAX stays INT_MAX, INT_MIN
    // becomes INT_MIN + 6, and -1 goes to 2 and then 5.
    const int banked = engine::SaturatingAdd(engine::SaturatingAdd(GetParam(), 3), 3);
    for (const char* key : {"Currency Coin", "Currency Book"}) {
        EXPECT_EQ(store.GetInt(key, 0), banked) << key;
    }
    // The fallback is -1, so a missing key cannot pass for a balance spent down to 0.
    EXPECT_EQ(store.GetInt("Currency Energy", -1), 0);
    EXPECT_TRUE(scene->Find("firstMainMenu")->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Values, HostileStoreTest, ::testing::Values(INT_MAX, INT_MIN, -1),
                         [](const ::testing::TestParamInfo<int>& value) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // needs a spelled-out name.
                             return value.param == INT_MAX   ? std::string("IntMax")
                                    : value.param == INT_MIN ? std::string("IntMin")
                                                             : std::string("MinusOne");
                         });

}  // namespace
}  // namespace content
