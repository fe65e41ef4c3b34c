// The advertising controller in the assembled game: the single instance, the reward flow and
// its three failure paths, the example subscriber, and where the banner and the interstitial
// are offered.
#include "game/ads/ad_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/ads/ad_placements.h"
#include "game/ads/banner_ad.h"
#include "game/ads/example_coin.h"
#include "game/ads/interstitial_ad.h"
#include "game/ads/reward_ad.h"
#include "game/progression/save_manager.h"
#include "game/shop/game_scene_fixture.h"

namespace game {
namespace {

// Loads are counted by these log lines, so a second load or a retry shows even when the
// advertisement held looks the same.
constexpr const char* kRewardedLoaded = "info: Rewarded ad loaded with response : ";
constexpr const char* kRewardedFailed = "error: Rewarded ad failed to load an ad with error : ";

class AdControllerTest : public testing::GameSceneTest {
protected:
    ADController* Controller() const { return ADController::Instance.Get(); }
    // Menu types count from 1 and the array from 0: type 2, the coin menu, is rewardMenus[1].
    engine::SceneObject* Menu(int type) const {
        return shop->rewardMenus[static_cast<std::size_t>(type - 1)];
    }
};

// The duplicate is marked destroyed while Add runs, together with the object that holds it. Both
// references can still be read until the next frame, after which the scene no longer finds the
// object.
TEST_F(AdControllerTest, ASecondControllerDestroysItsOwnObjectAndLeavesTheInstance) {
    ADController* first = Controller();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->Object(), scene->Find("ADController"));
    engine::SceneObject& other = scene->CreateObject("Second ADController");
    other.Add<BannerAD>();
    auto& second = other.Add<ADController>();
    EXPECT_TRUE(second.Destroyed());
    EXPECT_TRUE(other.Destroyed());
    EXPECT_EQ(Controller(), first);
    Frames(1);
    EXPECT_EQ(scene->Find("Second ADController"), nullptr);
}

TEST_F(AdControllerTest, InstanceIsEmptyOnceItsSceneIsGone) {
    // This ends the scene, so the fixture's pointers into it must not be used afterwards; only the
    // static Instance is read.
    loaded = {};
    EXPECT_EQ(Controller(), nullptr);
}

TEST_F(AdControllerTest, NothingLoadedYetMeansNoAdvertisementAndNoMenu) {
    // Two frames in: the SDK is still initialising.
    ui->OpenShopMenu();
    Frames(1);
    // The press still records type 2 although nothing can play. The six seconds are longer than
    // loading takes, so they also show that the request is not kept and played once an
    // advertisement arrives.
    shop->GainCoinButton();
    Seconds(6.0f);
    EXPECT_FALSE(Active("Advertisement Overlay"));
    EXPECT_FALSE(Menu(2)->ActiveSelf());
    EXPECT_EQ(shop->selectedRewardMenuType, 2);
}

TEST_F(AdControllerTest, WatchedToTheEndRunsEverySubscriberOnceThenOpensTheRememberedMenu) {
    // Gives the advertisements time to load; without it the presses below would find nothing to
    // show.
    Seconds(1.0f);
    engine::SceneObject& coinObject = scene->CreateObject("Example Coin");
    auto& coin = coinObject.Add<ExampleCoin>();
    int heard = 0;
    // Kept in a variable because Unsubscribe needs the same callback or a copy of it; a new one
    // with the same body would be a different subscriber.
    const OnReward listener([&] {
        ++heard;
        EXPECT_FALSE(Menu(2)->ActiveSelf()) << "subscribers run before the menu opens";
    });
    Controller()->Subscribe(listener);

    ASSERT_TRUE(Tap("OpenShopMenuButton"));
    // Energy selects type 1, then the coin press below changes it to 2 while the same
    // advertisement plays. One reward is therefore heard, and menu 2 opens instead of menu 1.
    ASSERT_TRUE(Tap("GainEnergyButton"));
    // Asked again while it plays: the type changes, the advertisement does not.
    shop->GainCoinButton();
    WatchAd(true);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(coin.goldCount, ExampleCoin::kGoldPerReward);
    EXPECT_TRUE(Menu(2)->ActiveSelf()) << "the menu of the last control pressed";
    EXPECT_FALSE(Menu(1)->ActiveSelf());
    EXPECT_EQ(currency->coins, 0) << "nothing granted before the OK";

    // The OK control grants the coins and writes them to the store, so both the running total and
    // the saved key go from 0 to 100.
    ASSERT_TRUE(Tap("FreeCoinsOkButton"));
    EXPECT_EQ(currency->coins, 100);
    EXPECT_EQ(store.GetInt("Currency Coin", -1), 100);
    // The listener refers to locals of this test, while the controller lives on in the fixture
    // until after they are gone.
    Controller()->Unsubscribe(listener);
}

TEST_F(AdControllerTest, ClosedBeforeItsEndGrantsNothingAndLoadsTheNextOne) {
    Seconds(1.0f);
    int heard = 0;
    const OnReward listener([&] { ++heard; });
    Controller()->Subscribe(listener);
    ASSERT_TRUE(Tap("OpenShopMenuButton"));
    ASSERT_TRUE(Tap("GainCrystalButton"));
    WatchAd(false);
    EXPECT_EQ(heard, 0);
    for (int type = 1; type <= kRewardMenuTypeCount; ++type) EXPECT_FALSE(Menu(type)->ActiveSelf());
    // Closing empties the slot at once, but the next load takes a moment: the count is still 1
    // here and reaches 2 within 0.6 seconds. A press in between would find no advertisement.
    EXPECT_EQ(Controller()->reward->rewardedAd, nullptr) << "the closed one is gone";
    EXPECT_EQ(LogLines(kRewardedLoaded), 1);
    Seconds(0.6f);
    EXPECT_EQ(LogLines(kRewardedLoaded), 2);
    EXPECT_NE(Controller()->reward->rewardedAd, nullptr);
    Controller()->Unsubscribe(listener);
}

TEST_F(AdControllerTest, ALoadFailureLogsOnceAndLeavesTheKindEmpty) {
    Build(/*adsFail=*/true);
    Seconds(1.0f);
    EXPECT_EQ(LogLines(kRewardedFailed), 1);
    EXPECT_EQ(LogLines("error: interstitial ad failed to load an ad with error : "), 1);
    EXPECT_EQ(Controller()->reward->rewardedAd, nullptr);
    EXPECT_EQ(Controller()->interstitial->interstitialAd, nullptr);
    ASSERT_TRUE(Tap("OpenShopMenuButton"));
    ASSERT_TRUE(Tap("GainEnergyButton"));
    // Both kinds are asked for while empty. Asking shows nothing and starts no load, so the
    // failure count stays at 1.
    Controller()->ShowInterstitial();
    Seconds(6.0f);
    EXPECT_FALSE(Active("Advertisement Overlay"));
    EXPECT_FALSE(Menu(1)->ActiveSelf());
    EXPECT_EQ(LogLines(kRewardedFailed), 1) << "no retry";
}

TEST_F(AdControllerTest, ExampleCoinAsksForTheInterstitialOnceItsHealthIsGone) {
    Seconds(1.0f);
    auto& coin = scene->CreateObject("Example Coin").Add<ExampleCoin>();
    Seconds(5.0f);
    // Health falls by about 10 a second: 50 is left after five seconds and none after ten. The
    // extra 0.1 second below leaves room for frame rounding.
    EXPECT_NEAR(coin.hp, 50.0f, 1.0f);
    EXPECT_FALSE(Active("Advertisement Overlay"));
    Seconds(5.1f);
    EXPECT_TRUE(Active("Advertisement Overlay"));
    // Gone, it no longer hears rewards.
    coin.Object().SetActive(false);
    // Zero also shows that nothing else in the assembled scene subscribes by itself.
    EXPECT_EQ(Controller()->OnGaveReward.SubscriberCount(), 0u);
}

TEST_F(AdControllerTest, TheBannerShowsOnTheMainMenuOnlyAndTheInterstitialAfterEveryThirdRunHome) {
    Seconds(1.0f);
    EXPECT_TRUE(Active("Banner Advertisement"));
    EXPECT_EQ(LogLines("info: Loading banner ad."), 1);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Tap("RestartButton"));
        EXPECT_FALSE(Active("Banner Advertisement")) << "never over a run";
        Seconds(1.0f);
        ASSERT_TRUE(Tap("PauseButton"));
        ASSERT_TRUE(Tap("EndGameButton"));
        Seconds(2.0f);
        EXPECT_FALSE(Active("Banner Advertisement"));
        ASSERT_TRUE(Tap("EndGameMenuHomeButton"));
        // Checked right after the tap, with no wait: the homecomings of runs 1 and 2 show no
        // overlay, and that of run 3 does. The banner needs up to 0.6 seconds to return, and it
        // does so after the third run as well.
        EXPECT_EQ(Active("Advertisement Overlay"), run == 3);
        Seconds(0.6f);
        EXPECT_TRUE(Active("Banner Advertisement"));
    }
}

}  // namespace
}  // namespace game
