// The screen operations of the UI manager and the run's life from the player's side.
#include <algorithm>
#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/number_text.h"
#include "game/balances/currency_manager.h"
#include "game/balances/save_keys.h"
#include "game/progression/run_earnings.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager_fixture.h"
#include "support/carry_badge.h"

namespace game {
namespace {

using UIManagerRunTest = testing::ShellTest;

TEST_F(UIManagerRunTest, TheGameOpensOnTheMainMenuWithAMenuOpen) {
    EXPECT_TRUE(ui->menuOpen);
    EXPECT_TRUE(ui->firstMainMenu->ActiveSelf());
    for (engine::SceneObject* s : std::initializer_list<engine::SceneObject*>{
             ui->pauseMenu, ui->endGameMenu, ui->gameButtons, ui->gameUI, ui->chestMenu,
             ui->merchantMenu, ui->settingsMenu, ui->badgesMenu, ui->characterMenu,
             ui->storyMenu}) {
        EXPECT_FALSE(s->ActiveSelf()) << s->Name();
    }
    EXPECT_EQ(ui->hud->healthBarUIScaler, 10.0f);
    EXPECT_EQ(ui->hud->mainMenuEnergyText->text, "50 / 20");
}

TEST_F(UIManagerRunTest, EveryScreenSwitchShowsItsRowAndSetsMenuOpen) {
    stats->health = 5.0f;
    stats->maxHealth = 5.0f;
    currency->energy = 100;
    struct Case {
        const char* operation;
        std::function<void()> run;
        std::vector<engine::SceneObject*> shown;
        bool menuOpen;
    };
    const Case cases[] = {
        {"OpenFirstMainMenu", [this] { ui->OpenFirstMainMenu(); }, {ui->firstMainMenu}, true},
        {"OpenPauseMenu",
         [this] {
             PlayARun();
             ui->OpenPauseMenu();
         },
         {ui->pauseMenu},
         true},
        {"ContinueButton", [this] { ui->ContinueButton(); }, {ui->gameButtons, ui->gameUI}, false},
        {"RestartButton", [this] { ui->RestartButton(); }, {ui->gameButtons, ui->gameUI}, false},
        {"RestartStoneOfLifeHealth",
         [this] { ui->runSession->RestartStoneOfLifeHealth(); },
         {ui->gameButtons, ui->gameUI},
         false},
        {"RestartStoneOfLifeJump",
         [this] { ui->runSession->RestartStoneOfLifeJump(); },
         {ui->gameButtons, ui->gameUI},
         false},
        {"RestartStoneOfLifeBlink",
         [this] { ui->runSession->RestartStoneOfLifeBlink(); },
         {ui->gameButtons, ui->gameUI},
         false},
        {"OpenEndGameMenu", [this] { ui->OpenEndGameMenu(); }, {ui->endGameMenu}, true},
        {"OpenChestMenu", [this] { ui->OpenChestMenu(); }, {ui->gameUI, ui->chestMenu}, true},
        {"OpenMerchantMenu",
         [this] { ui->OpenMerchantMenu(); },
         {ui->gameUI, ui->merchantMenu},
         true},
        {"EndGameButton",
         [this] { ui->runSession->EndGameButton(); },
         {ui->gameButtons, ui->gameUI},
         false},
    };
    const std::vector<engine::SceneObject*> switched = {
        ui->firstMainMenu, ui->pauseMenu, ui->endGameMenu,  ui->gameButtons,
        ui->gameUI,        ui->chestMenu, ui->merchantMenu, ui->settingsMenu};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        for (const bool before : {true, false}) {
            for (engine::SceneObject* s : switched) s->SetActive(before);
            ui->menuOpen = !c.menuOpen;
            c.run();
            EXPECT_EQ(ui->menuOpen, c.menuOpen);
            for (engine::SceneObject* s : switched) {
                const bool expected = std::find(c.shown.begin(), c.shown.end(), s) != c.shown.end();
                EXPECT_EQ(s->ActiveSelf(), expected) << s->Name();
            }
        }
    }
}

TEST_F(UIManagerRunTest, SubScreensOpenWithAMenuOpenAndCloseKeepingItAndRefreshingTheBalances) {
    struct Case {
        const char* name;
        void (UIManager::*open)();
        void (UIManager::*close)();
        engine::Required<engine::SceneObject*> UIManager::*screen;
        bool setsMenuOpen;
    };
    const Case cases[] = {
        {"achievements", &UIManager::OpenAchievementsMenu, &UIManager::CloseAchievementsMenu,
         &UIManager::achievementsMenu, true},
        {"leaderboard", &UIManager::OpenLeaderboard, &UIManager::CloseLeaderboard,
         &UIManager::leaderboard, true},
        {"settings", &UIManager::OpenSettingsMenu, &UIManager::CloseSettingsMenu,
         &UIManager::settingsMenu, true},
        {"character", &UIManager::OpenCharacterMenu, &UIManager::CloseCharacterMenu,
         &UIManager::characterMenu, true},
        {"upgrades", &UIManager::OpenPermenantUpgradesMenu, &UIManager::ClosePermenantUpgradesMenu,
         &UIManager::permenantUpgradesMenu, true},
        {"badges", &UIManager::OpenBadgesMenu, &UIManager::CloseBadgesMenu, &UIManager::badgesMenu,
         true},
        {"story", &UIManager::OpenStoryMenu, &UIManager::CloseStoryMenu, &UIManager::storyMenu,
         true},
        {"shop", &UIManager::OpenShopMenu, &UIManager::CloseShopMenu, &UIManager::shopMenu, true},
        {"energy", &UIManager::OpenNotEnoughtEnergyMenu, &UIManager::CloseNotEnoughtEnergyMenu,
         &UIManager::notEnoughEnergyMenu, false},
        {"crystal", &UIManager::OpenNotEnoughtCrystalMenu, &UIManager::CloseNotEnoughtCrystalMenu,
         &UIManager::notEnoughCrystalMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* screen = ui->*c.screen;
        for (const bool menuOpen : {false, true}) {
            ui->menuOpen = menuOpen;
            std::invoke(c.open, manager());
            EXPECT_TRUE(screen->ActiveSelf());
            EXPECT_EQ(ui->menuOpen, menuOpen || c.setsMenuOpen);
            currency->coins = 17;
            ui->menuOpen = menuOpen;
            std::invoke(c.close, manager());
            EXPECT_FALSE(screen->ActiveSelf());
            EXPECT_EQ(ui->menuOpen, menuOpen) << "closing never clears nor sets it";
            EXPECT_EQ(ui->hud->mainMenuCoinText->text, "17");
            currency->coins = 0;
        }
    }
}

TEST_F(UIManagerRunTest, SubScreenExtraSteps) {
    // Settings: the volumes are stored when the screen closes, not before.
    ui->OpenSettingsMenu();
    audio->musicVolume = 2;
    audio->masterVolume = 9;
    EXPECT_TRUE(store.writes.empty());
    ui->CloseSettingsMenu();
    EXPECT_EQ(store.GetInt("Music Volume", -1), 2);
    EXPECT_EQ(store.GetInt("Master Volume", -1), 9);

    // Story: its soundtrack replaces the main-menu music, and the shown fragment is stored.
    menuMusic->Play();
    ui->OpenStoryMenu();
    EXPECT_FALSE(menuMusic->IsPlaying());
    EXPECT_TRUE(ui->storyMenuSoundtrack->IsPlaying());
    storyMenu->activeFragmentNumber = 4;
    ui->CloseStoryMenu();
    EXPECT_TRUE(menuMusic->IsPlaying());
    EXPECT_FALSE(ui->storyMenuSoundtrack->IsPlaying());
    EXPECT_EQ(store.GetInt("Active Fragment Number", -1), 4);

    // Shop: opening it closes the two not-enough menus first.
    ui->OpenNotEnoughtEnergyMenu();
    ui->OpenNotEnoughtCrystalMenu();
    ui->OpenShopMenu();
    EXPECT_TRUE(ui->shopMenu->ActiveSelf());
    for (engine::SceneObject* s : std::initializer_list<engine::SceneObject*>{
             ui->notEnoughEnergyMenu, ui->notEnoughCrystalMenu}) {
        EXPECT_FALSE(s->ActiveSelf()) << s->Name();
    }

    // The main menu hides the story screen with it.
    ui->OpenStoryMenu();
    ui->OpenFirstMainMenu();
    EXPECT_FALSE(ui->storyMenu->ActiveSelf());
}

TEST_F(UIManagerRunTest, ARunCostsFiveEnergyOrOpensTheNotEnoughEnergyMenu) {
    struct Case {
        int energy;
        bool starts;
        int left;
    };
    for (const Case c :
         {Case{4, false, 4}, Case{5, true, 0}, Case{0, false, 0}, Case{23, true, 18}}) {
        SCOPED_TRACE(c.energy);
        ui->OpenFirstMainMenu();
        ui->CloseNotEnoughtEnergyMenu();
        ui->CloseLoadingScreen();
        ui->notEnoughEnergyMenuAmountText->text.clear();
        store.DeleteAll();
        currency->energy = c.energy;
        ui->runSession->stoneOfLifeUsed = {true, true, true};
        ui->RestartButton();
        EXPECT_EQ(currency->energy, c.left);
        EXPECT_EQ(ui->notEnoughEnergyMenu->ActiveSelf(), !c.starts);
        EXPECT_EQ(ui->notEnoughEnergyMenuAmountText->text, c.starts ? "" : "5");
        EXPECT_EQ(ui->loadingScreen->ActiveSelf(), c.starts);
        EXPECT_EQ(ui->firstMainMenu->ActiveSelf(), !c.starts);
        EXPECT_EQ(ui->menuOpen, !c.starts);
        EXPECT_EQ(store.HasKey("Currency Energy"), c.starts);
        if (c.starts) {
            EXPECT_EQ(store.GetInt("Currency Energy", -1), c.left);
        }
        EXPECT_EQ(ui->runSession->stoneOfLifeUsed[0], !c.starts)
            << "a run start clears the used stones";
    }
}

TEST_F(UIManagerRunTest, ContinueResumesTheMusicUnlessOnARestFloor) {
    for (const bool onRestFloor : {false, true}) {
        SCOPED_TRACE(onRestFloor);
        stats->onRestFloor = onRestFloor;
        // Playing before the pause in both passes, so the silence checked next is the work of
        // OpenPauseMenu and the later difference that of ContinueButton.
        audio->gamePlayMusic->Play();
        PlayARun();
        ui->OpenPauseMenu();
        EXPECT_FALSE(audio->gamePlayMusic->IsPlaying());
        ui->ContinueButton();
        EXPECT_EQ(audio->gamePlayMusic->IsPlaying(), !onRestFloor);
    }
}

TEST_F(UIManagerRunTest, GivingUpDropsHealthBelowZeroAndReturnsToTheRun) {
    stats->health = 12.0f;
    PlayARun();
    ui->OpenPauseMenu();
    EXPECT_TRUE(ui->pauseMenu->ActiveSelf());
    ui->runSession->EndGameButton();
    EXPECT_EQ(stats->health, -1.0f);
    EXPECT_FALSE(ui->menuOpen);
}

// Stored balances may hold anything: banking and the run's energy stop at the ends of int.
TEST_F(UIManagerRunTest, HostileStoredBalancesSaturateWhenARunStartsAndIsBanked) {
    struct Case {
        int stored;
        int run;  // the run's coins, crystal and books
        int banked;
    };
    for (const Case& c : {Case{INT_MAX, 3, INT_MAX}, Case{INT_MAX, -1, INT_MAX - 1},
                          Case{INT_MIN, 3, INT_MIN + 3}, Case{INT_MIN, -1, INT_MIN}, Case{-1, 3, 2},
                          Case{-1, INT_MIN, INT_MIN}, Case{3, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(::testing::Message() << c.stored << " + " << c.run);
        currency->energy = INT_MAX;
        ui->RestartButton();
        EXPECT_EQ(currency->energy, INT_MAX - kRunEnergyCost);
        currency->coins = currency->crystal = currency->book = c.stored;
        stats->coin = stats->crystal = stats->book = c.run;
        ui->OpenEndGameMenu();
        ui->runSession->EndGameMenuHomeButton();
        for (const char* key : {"Currency Coin", "Currency Crystal", "Currency Book"}) {
            EXPECT_EQ(store.GetInt(key, 0), c.banked) << key;
        }
        EXPECT_EQ(ui->hud->storyMenuBookCountText->text, engine::FormatAmount(c.banked));
    }
    // Too little energy, however negative, starts nothing and takes nothing.
    for (const int energy : {INT_MIN, -1, kRunEnergyCost - 1}) {
        currency->energy = energy;
        ui->RestartButton();
        EXPECT_EQ(currency->energy, energy);
    }
}

// Banking writes high score, coins, crystal and books in that order, once per run. (Its writes
// of the game's own records and earnings, run_earnings_test.cpp, are left out here; the day's
// bonus is paid already, so the crystal is the run's.)
TEST_F(UIManagerRunTest, BankingIsInOrderAndHappensOncePerRun) {
    const auto schemaWrites = [](const std::vector<std::string>& writes) {
        std::vector<std::string> kept;
        for (const std::string& key : writes)
            if (std::find(kSaveKeys.begin(), kSaveKeys.end(), key) != kSaveKeys.end())
                kept.push_back(key);
        return kept;
    };
    store.SetInt(kDailyBonusDayKey, 0);
    struct Case {
        const char* button;
        void (RunSession::*press)();
        int highScore;
        std::vector<std::string> writes;
        const char* highScoreText;
    };
    const Case cases[] = {
        {"home, new high score",
         &RunSession::EndGameMenuHomeButton,
         3,
         {"High Score", "Currency Coin", "Currency Crystal", "Currency Book"},
         "HIGH SCORE: 7"},
        {"home, equal score",
         &RunSession::EndGameMenuHomeButton,
         7,
         {"Currency Coin", "Currency Crystal", "Currency Book"},
         "HIGH SCORE: 7"},
        {"restart, lower score",
         &RunSession::EndGameMenuRestartButton,
         9,
         {"Currency Coin", "Currency Crystal", "Currency Book", "Currency Energy"},
         "HIGH SCORE: 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        currency->energy = 10;
        ui->RestartButton();  // a new run: not banked yet
        store.writes.clear();
        currency->coins = 100;
        currency->crystal = 5;
        currency->book = 1;
        stats->highScore = c.highScore;
        stats->score = 7;
        stats->coin = 30;
        stats->crystal = 2;
        stats->book = 1;
        ui->OpenEndGameMenu();
        std::invoke(c.press, session());
        EXPECT_EQ(schemaWrites(store.writes), c.writes);
        EXPECT_EQ(currency->coins, 130);
        EXPECT_EQ(currency->crystal, 7);
        EXPECT_EQ(currency->book, 2);
        EXPECT_EQ(store.GetInt("Currency Coin", -1), 130);
        EXPECT_EQ(stats->highScore, std::max(7, c.highScore));
        EXPECT_EQ(ui->hud->mainMenuHighScoreText->text, c.highScoreText);
        EXPECT_EQ(ui->hud->storyMenuBookCountText->text, "2");
    }

    // A restart refused for lack of energy leaves the banked run's menu open: pressing either
    // button again banks nothing more, and the run can no longer be revived.
    testing_support::Carry(*ui->badgesMenuLogic, stone[0]->badgeNumber);
    currency->energy = 5;
    ui->RestartButton();
    currency->energy = 0;
    stats->coin = 30;
    ui->OpenEndGameMenu();
    EXPECT_TRUE(ui->runSession->stoneOfLife[0].button->interactable);
    ui->runSession->EndGameMenuRestartButton();
    EXPECT_TRUE(ui->notEnoughEnergyMenu->ActiveSelf());
    EXPECT_TRUE(ui->endGameMenu->ActiveSelf());
    EXPECT_FALSE(ui->runSession->stoneOfLife[0].button->interactable);
    ui->CloseNotEnoughtEnergyMenu();
    const int coins = currency->coins;
    store.writes.clear();
    ui->runSession->EndGameMenuRestartButton();
    ui->runSession->EndGameMenuHomeButton();
    EXPECT_EQ(currency->coins, coins);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(ui->firstMainMenu->ActiveSelf());

    // The next run is banked again.
    currency->energy = 5;
    ui->RestartButton();
    ui->OpenEndGameMenu();
    ui->runSession->EndGameMenuHomeButton();
    EXPECT_EQ(currency->coins, coins + 30);
}

TEST_F(UIManagerRunTest, SecondChanceButtonsFollowTheCarriedAndUsedStones) {
    const engine::Color black = engine::Color::Black();
    struct Case {
        const char* name;
        std::array<bool, 3> equipped;
        std::array<bool, 3> used;
    };
    const Case cases[] = {
        {"none carried", {false, false, false}, {false, false, false}},
        {"all carried", {true, true, true}, {false, false, false}},
        {"jump used", {true, true, true}, {false, true, false}},
        {"blink carried, used", {false, false, true}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < 3; ++i) stone[i]->equipped = c.equipped[i];
        ui->runSession->stoneOfLifeUsed = c.used;
        ui->OpenEndGameMenu();
        for (std::size_t i = 0; i < 3; ++i) {
            const bool available = c.equipped[i] && !c.used[i];
            const StoneOfLifeWidgets& w = ui->runSession->stoneOfLife[i];
            EXPECT_EQ(w.button->interactable, available) << i;
            EXPECT_EQ(w.bg->color, available ? kStoneOfLifeColors[i] : black) << i;
            EXPECT_EQ(w.image->color, available ? engine::Color::White() : black) << i;
            // A black square says why: no stone carried, or the stone spent in this run.
            EXPECT_EQ(w.status->text, available ? "" : c.equipped[i] ? "USED" : "NO\nSTONE") << i;
        }
    }
    EXPECT_EQ(kStoneOfLifeColors[0], (engine::Color{0.8f, 0.15f, 0.11f, 1.0f}));
    EXPECT_EQ(kStoneOfLifeColors[1], (engine::Color{0.48f, 0.91f, 0.03f, 1.0f}));
    EXPECT_EQ(kStoneOfLifeColors[2], (engine::Color{0.0f, 0.68f, 1.0f, 1.0f}));
}

TEST_F(UIManagerRunTest, AStoneUsedOnceIsBlackAtTheNextEndOfTheSameRunAndBackInTheNext) {
    for (Badge* b : stone) testing_support::Carry(*ui->badgesMenuLogic, b->badgeNumber);
    currency->energy = 10;
    ui->RestartButton();
    ui->OpenEndGameMenu();
    ui->runSession->RestartStoneOfLifeHealth();
    EXPECT_TRUE(ui->runSession->stoneOfLifeHealthUsed());
    ui->OpenEndGameMenu();
    EXPECT_FALSE(ui->runSession->stoneOfLife[0].button->interactable);
    EXPECT_EQ(ui->runSession->stoneOfLife[0].bg->color, engine::Color::Black());
    EXPECT_TRUE(ui->runSession->stoneOfLife[1].button->interactable)
        << "the other stones stay available";
    EXPECT_TRUE(ui->runSession->stoneOfLife[2].button->interactable);
    ui->runSession->EndGameMenuRestartButton();
    ui->OpenEndGameMenu();
    EXPECT_TRUE(ui->runSession->stoneOfLife[0].button->interactable);
}

TEST_F(UIManagerRunTest, MerchantOffersPayOnlyWithEnoughCoins) {
    stats->maxHealth = 20.0f;
    stats->blinkCooldown = 3.0f;
    struct Case {
        const char* offer;
        void (RunSession::*buy)();
        int coins;
        bool bought;
        std::function<bool()> effect;
    };
    const Case cases[] = {
        {"health, enough", &RunSession::IncreaseHealthButton, 10, true,
         [this] { return stats->health == 8.0f; }},
        {"health, short", &RunSession::IncreaseHealthButton, 9, false,
         [this] { return stats->health == 5.0f; }},
        {"jumps, enough", &RunSession::IncreaseJumpCountMoreButton, 20, true,
         [this] { return stats->maxJumpCount == 4; }},
        {"jumps, short", &RunSession::IncreaseJumpCountMoreButton, 11, false,
         [this] { return stats->maxJumpCount == 2; }},
        {"blink, enough", &RunSession::DecreaseBlinkCooldownButton, 14, true,
         [this] { return stats->blinkCooldown == 2.5f; }},
        {"blink, short", &RunSession::DecreaseBlinkCooldownButton, 0, false,
         [this] { return stats->blinkCooldown == 3.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        stats->health = 5.0f;
        stats->maxJumpCount = 2;
        stats->blinkCooldown = 3.0f;
        stats->coin = c.coins;
        ui->OpenMerchantMenu();
        // Opening draws the prices; the cases are worked out for these.
        merchant->cost = {10, 12, 14};
        std::invoke(c.buy, session());
        EXPECT_TRUE(c.effect());
        EXPECT_EQ(ui->merchantMenu->ActiveSelf(), !c.bought);
        EXPECT_EQ(ui->menuOpen, !c.bought);
        const int price = c.offer[0] == 'h' ? 10 : c.offer[0] == 'j' ? 12 : 14;
        EXPECT_EQ(stats->coin, c.bought ? c.coins - price : c.coins);
    }
}

TEST_F(UIManagerRunTest, ChestChoicesApplyTheRewardOfTheirKind) {
    struct Case {
        int kind;
        int coin;
        float maxHealth;
        int maxJumpCount;
    };
    for (const Case c : {Case{3, 10, 10.0f, 2}, Case{2, 0, 10.0f, 3}, Case{1, 0, 11.0f, 2},
                         Case{0, 0, 11.0f, 2}}) {
        for (int choice = 1; choice <= 3; ++choice) {
            SCOPED_TRACE(std::to_string(c.kind) + " in choice " + std::to_string(choice));
            stats->coin = 0;
            stats->maxHealth = 10.0f;
            stats->maxJumpCount = 2;
            ui->OpenChestMenu();
            chest->option = {1, 1, 1};
            chest->option[static_cast<std::size_t>(choice - 1)] = c.kind;
            const std::array<void (RunSession::*)(), 3> buttons{&RunSession::ChestOption1Button,
                                                                &RunSession::ChestOption2Button,
                                                                &RunSession::ChestOption3Button};
            std::invoke(buttons[static_cast<std::size_t>(choice - 1)], session());
            EXPECT_EQ(stats->coin, c.coin);
            EXPECT_EQ(stats->maxHealth, c.maxHealth);
            EXPECT_EQ(stats->maxJumpCount, c.maxJumpCount);
            EXPECT_FALSE(ui->chestMenu->ActiveSelf());
            EXPECT_FALSE(ui->menuOpen);
        }
    }
}

TEST_F(UIManagerRunTest, QuitButtonQuits) {
    EXPECT_FALSE(scene->QuitRequested());
    ui->QuitButton();
    EXPECT_TRUE(scene->QuitRequested());
}

}  // namespace
}  // namespace game
