// The shop in the assembled game: what every confirmation takes and gives, the remembered
// reward menu, the free energy package, and the ways into the shop.
#include "game/shop/shop_menu.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shop/game_scene_fixture.h"
#include "game/shop/reward_menu.h"

namespace game {
namespace {

class ShopMenuTest : public testing::GameSceneTest {
protected:
    // The packages are bought on the simulated payment platform.
    void SetUp() override { Build(false, true); }
    void SetBalances(int energy, int coins, int crystal) {
        currency->energy = energy;
        currency->coins = coins;
        currency->crystal = crystal;
    }
    engine::SceneObject* Menu(int type) const {
        return shop->rewardMenus[static_cast<std::size_t>(type - 1)];
    }
    int ShownMenus() const {
        int n = 0;
        for (engine::SceneObject* m : shop->rewardMenus) n += m->ActiveSelf() ? 1 : 0;
        return n;
    }
};

// One row holds the balances before and after confirming a type. Equal halves mean a refusal: type
// 4 turns 500 coins and 1 crystal into 0 and 31, but with 499 coins both balances stay.
struct Confirmation {
    int type;
    int energy, coins, crystal;  // before
    int energyAfter, coinsAfter, crystalAfter;
};

TEST_F(ShopMenuTest, EveryConfirmationTakesAndGivesWhatItsRowSaysAndWritesAtOnce) {
    const Confirmation cases[] = {
        {1, 10, 0, 0, 15, 0, 0},
        {2, 10, 0, 0, 10, 100, 0},
        {3, 10, 0, 0, 10, 0, 6},
        {4, 10, 500, 1, 10, 0, 31},
        {4, 10, 499, 1, 10, 499, 1},
        {5, 10, 1000, 0, 35, 500, 0},
        {5, 10, 499, 0, 10, 499, 0},
        {6, 10, 0, 6, 15, 0, 0},
        {6, 10, 0, 5, 10, 0, 5},
        {7, 0, 0, 0, 75, 0, 0},
        {8, 0, 0, 0, 253, 0, 0},
        {9, 0, 0, 0, 575, 0, 0},
        {10, 0, 0, 0, 1350, 0, 0},
        {11, 0, 0, 0, 2583, 0, 0},
        {12, 0, 0, 0, 5833, 0, 0},
        {13, 0, 0, 0, 0, 0, 90},
        {14, 0, 0, 0, 0, 0, 304},
        {15, 0, 0, 0, 0, 0, 690},
        {16, 0, 0, 0, 0, 0, 1620},
        {17, 0, 0, 0, 0, 0, 3100},
        {18, 0, 0, 0, 0, 0, 7000},
        {0, 1, 2, 3, 1, 2, 3},
        {19, 1, 2, 3, 1, 2, 3},
        {5, 10, -600, 0, 10, -600, 0},
        // A grant never wraps a huge balance round to a negative one.
        {12, std::numeric_limits<int>::max() - 10, 0, 0, std::numeric_limits<int>::max(), 0, 0},
    };
    for (const Confirmation& c : cases) {
        SCOPED_TRACE(c.type);
        SetBalances(c.energy, c.coins, c.crystal);
        store.DeleteAll();
        shop->ConfirmButton(c.type);
        if (IsPackage(c.type)) {
            Frames(1);
            ASSERT_TRUE(Tap("ConfirmPurchaseButton"));
        }
        EXPECT_EQ(currency->energy, c.energyAfter);
        EXPECT_EQ(currency->coins, c.coinsAfter);
        EXPECT_EQ(currency->crystal, c.crystalAfter);
        // Exactly the balances that changed are written.
        EXPECT_EQ(store.HasKey("Currency Energy"), c.energy != c.energyAfter);
        EXPECT_EQ(store.HasKey("Currency Coin"), c.coins != c.coinsAfter);
        EXPECT_EQ(store.HasKey("Currency Crystal"), c.crystal != c.crystalAfter);
        EXPECT_EQ(store.GetInt("Currency Energy", c.energy), c.energyAfter);
        EXPECT_EQ(store.GetInt("Currency Coin", c.coins), c.coinsAfter);
        EXPECT_EQ(store.GetInt("Currency Crystal", c.crystal), c.crystalAfter);
    }
}

TEST_F(ShopMenuTest, DeclinesChangeNothingAndEveryControlRedrawsTheBalances) {
    SetBalances(7, 900, 40);
    ui->hud->mainMenuCoinText->text = "stale";
    shop->ConvertCoinToCrystalDeclineButton();
    EXPECT_EQ(ui->hud->mainMenuCoinText->text, "900");
    EXPECT_EQ(currency->coins, 900);
    EXPECT_FALSE(store.HasKey("Currency Coin"));
    ui->hud->mainMenuCrystalText->text = "stale";
    shop->ConvertCrystalToEnergyAcceptButton();
    EXPECT_EQ(ui->hud->mainMenuCrystalText->text, "34");
}

TEST_F(ShopMenuTest, OpeningTheShopForgetsTheLastTypeAndHidesEveryRewardMenu) {
    ui->OpenShopMenu();
    Frames(1);
    shop->BuyCrystalPackage3Button();
    EXPECT_EQ(shop->selectedRewardMenuType, 15);
    EXPECT_TRUE(Menu(15)->ActiveSelf());
    shop->ConvertCoinToEnergyButton();
    EXPECT_EQ(ShownMenus(), 1) << "one reward menu at a time";
    EXPECT_TRUE(Menu(5)->ActiveSelf());
    // Menu 5 is showing when the shop closes, so the reopening has both a selection and a visible
    // menu to reset.
    ui->CloseShopMenu();
    ui->OpenShopMenu();
    EXPECT_EQ(shop->selectedRewardMenuType, 1);
    EXPECT_EQ(ShownMenus(), 0);
    // Values just below, just above and well below the valid types must open no menu, even when
    // set directly.
    for (int outside : {0, 19, -3}) {
        shop->selectedRewardMenuType = outside;
        shop->OpenSelectedRewardMenu();
        EXPECT_EQ(ShownMenus(), 0) << outside;
    }
}

TEST_F(ShopMenuTest, EveryRewardMenuClosesThroughItsOwnComponent) {
    for (int type = 1; type <= kRewardMenuTypeCount; ++type) {
        shop->selectedRewardMenuType = type;
        shop->OpenSelectedRewardMenu();
        auto* closer = Menu(type)->Get<RewardMenu>();
        // Stops here if a menu has no closer of its own, because the next step dereferences it.
        ASSERT_NE(closer, nullptr) << type;
        closer->CloseRewardMenu();
        EXPECT_FALSE(Menu(type)->ActiveSelf()) << type;
    }
}

TEST_F(ShopMenuTest, TheFreeEnergyPackageSetsTheBalanceToExactlyOneHundred) {
    for (int before : {30, 250, 100, -4}) {
        SCOPED_TRACE(before);
        currency->energy = before;
        shop->TakeFreeEnergyPackageButton();
        EXPECT_EQ(currency->energy, 100);
        EXPECT_EQ(store.GetInt("Currency Energy", 0), 100);
        EXPECT_EQ(ui->hud->mainMenuEnergyText->text, "100 / 20");
    }
}

TEST_F(ShopMenuTest, TheNotEnoughMenusLeadToTheShopAndCloseThemselves) {
    const engine::SceneObject* const menus[] = {ui->notEnoughEnergyMenu, ui->notEnoughCrystalMenu};
    const char* const buttons[] = {"NotEnoughEnergyShopButton", "NotEnoughCrystalShopButton"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(buttons[i]);
        if (i == 0) ui->OpenNotEnoughtEnergyMenu();
        if (i == 1) ui->OpenNotEnoughtCrystalMenu();
        Frames(1);
        ASSERT_TRUE(Tap(buttons[i]));
        EXPECT_TRUE(ui->shopMenu->ActiveSelf());
        EXPECT_FALSE(menus[i]->ActiveSelf());
        ASSERT_TRUE(Tap("CloseShopMenuButton"));
    }
}

}  // namespace
}  // namespace game
