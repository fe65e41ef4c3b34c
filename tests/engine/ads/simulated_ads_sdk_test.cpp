#include "engine/ads/simulated_ads_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

class SimulatedAdsSdkTest : public testing::SceneTest {
protected:
    // Adding 0.5 before the cast rounds to the nearest step, so a product just under a whole
    // number does not lose one: 0.6 s gives 36 steps and 0.05 s gives 3.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) scene->Step(1.0 / 60.0);
    }
    // The callback writes to a local variable by reference, so the load has to finish within these
    // 0.6 s. The result is null if it failed, which callers assert against.
    std::unique_ptr<RewardedAd> LoadRewarded() {
        std::unique_ptr<RewardedAd> ad;
        sdk.LoadRewarded(
            "rewarded-unit", {},
            [&](std::unique_ptr<RewardedAd> a, std::optional<AdError>) { ad = std::move(a); });
        Seconds(0.6f);
        return ad;
    }
    // False when no close button exists or the tap does not reach it. The extra frame lets callers
    // look at the scene after the close has been handled.
    bool CloseAd() {
        SceneObject* close = scene->Find("Close Advertisement");
        if (!close || !scene->UI().Tap(*close)) return false;
        Frame();
        return true;
    }
    // The placeholder tells a missing label from one with empty text.
    std::string Countdown() const {
        SceneObject* o = scene->Find("Countdown");
        return o ? o->Get<UIText>()->text : "(none)";
    }

    SimulatedAdsSdk sdk{*scene};  // declared after the scene's owner, so it goes first
};

TEST_F(SimulatedAdsSdkTest, InitialisationAndLoadsCompleteLaterOnTheMainLoop) {
    bool initialised = false;
    sdk.Initialize([&] { initialised = true; });
    EXPECT_FALSE(initialised) << "never inside the call";
    Seconds(0.2f);
    EXPECT_TRUE(initialised);

    std::unique_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    int calls = 0;
    sdk.LoadInterstitial("interstitial-unit", {}, [&](auto a, auto e) {
        ++calls;
        ad = std::move(a);
        error = std::move(e);
    });
    // These 24 steps stay short of half a second; the next 12 bring the total to 0.6 s and past
    // it.
    Seconds(0.4f);
    EXPECT_EQ(calls, 0) << "a load takes about half a second";
    Seconds(0.2f);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(ad);
    EXPECT_FALSE(error);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_NE(ad->ResponseInfo().find("interstitial-unit"), std::string::npos);

    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show();
    Frame();
    EXPECT_EQ(scene->Find("Advertisement Overlay"), nullptr) << "a destroyed ad never shows";
}

TEST_F(SimulatedAdsSdkTest, FailingLoadsGiveAnErrorAndNoAd) {
    sdk.SetFailLoads(true);
    int calls = 0;
    // Starts as true, so only a callback that received no ad can make it false.
    bool gotAd = true;
    std::string message;
    // The first parameter is generic because the two loads deliver different ad types.
    auto record = [&](auto a, std::optional<AdError> e) {
        ++calls;
        gotAd = a != nullptr;
        message = e ? e->message : "";
    };
    sdk.LoadInterstitial("interstitial-unit", {}, record);
    sdk.LoadRewarded("rewarded-unit", {}, record);
    sdk.SetFailLoads(false);  // what counts is the setting at the request
    Seconds(0.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(gotAd);
    EXPECT_FALSE(message.empty());
}

TEST_F(SimulatedAdsSdkTest, RewardComesOnlyWhenTheCountdownRanOutBeforeTheClose) {
    const struct {
        // Seconds watched before the close. The countdown starts at 5, so 2.5 is too early and 5.2
        // is just past the end.
        float watched;
        int rewards;
    } cases[] = {{0.0f, 0}, {2.5f, 0}, {5.2f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watched);
        std::unique_ptr<RewardedAd> ad = LoadRewarded();
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        ad->onFullScreenClosed = [&] { events.push_back("closed"); };
        ad->Show([&](const AdReward& r) { events.push_back("reward " + r.type); });
        EXPECT_FALSE(ad->CanShowAd());
        // An ad can be shown once. If this second call had any effect, its entry would appear in
        // events and break the comparison below.
        ad->Show([&](const AdReward&) { events.push_back("second show"); });
        Frame();
        EXPECT_EQ(Countdown(), "5");
        Seconds(c.watched);
        ASSERT_TRUE(CloseAd());
        EXPECT_EQ(scene->Find("Advertisement Overlay"), nullptr);
        std::vector<std::string> expected;
        // The order matters too: an earned reward must be reported before the closed handler runs.
        if (c.rewards) expected.push_back("reward Reward");
        expected.push_back("closed");
        EXPECT_EQ(events, expected);
    }
}

TEST_F(SimulatedAdsSdkTest, InterstitialOverlayCoversTheGameAndItsClosedHandlerMayDropTheAd) {
    SceneObject& hud = scene->CreateObject("HUD");
    hud.Add<Canvas>().sortingOrder = 100;
    SceneObject& pause = scene->CreateObject("Pause", &hud);
    pause.Add<UIRect>().sizeDelta = {400.0f, 400.0f};
    pause.Add<UIButton>();

    std::unique_ptr<InterstitialAd> ad;
    sdk.LoadInterstitial("interstitial-unit", {}, [&](auto a, auto) { ad = std::move(a); });
    Seconds(0.6f);
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->onFullScreenClosed = [&] {
        ++closed;
        ad.reset();
    };
    ad->Show();
    Frame();
    EXPECT_EQ(Countdown(), "3");
    EXPECT_FALSE(scene->UI().Tap(pause)) << "the overlay lies over every game canvas";
    // And hides them: an advertisement is not drawn over a glimpse of the shop.
    const std::vector<UIDrawItem> items = CollectUI(*scene);
    const auto opaqueCover = std::find_if(items.begin(), items.end(), [](const UIDrawItem& i) {
        return i.kind == UIDrawKind::Image && i.rect.x <= 0.0f && i.rect.y <= 0.0f &&
               i.rect.width >= Canvas::kWidth && i.rect.height >= Canvas::kHeight &&
               i.color.a >= 1.0f;
    });
    EXPECT_NE(opaqueCover, items.end()) << "no opaque backdrop under the advertisement";
    Seconds(1.5f);
    EXPECT_EQ(Countdown(), "2");
    ASSERT_TRUE(CloseAd());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ad);
    EXPECT_TRUE(scene->UI().Tap(pause));
}

TEST_F(SimulatedAdsSdkTest, DroppedAdHearsNothingButTheEarnedRewardStillArrives) {
    std::unique_ptr<RewardedAd> ad = LoadRewarded();
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&](const AdReward&) { ++rewards; });
    // Dropping the ad while it is on screen leaves the overlay running, and the reward callback
    // must outlive the ad object.
    ad.reset();
    Seconds(5.2f);
    ASSERT_TRUE(CloseAd());
    EXPECT_EQ(rewards, 1);
}

TEST_F(SimulatedAdsSdkTest, BannerShowsAtTheBottomOnceLoadedUntilDestroyedOrDropped) {
    // Searches what the UI would draw, not the scene's objects, so a banner that exists but is not
    // drawn counts as absent.
    auto bannerText = [&]() -> std::optional<Rect> {
        for (const UIDrawItem& item : CollectUI(*scene)) {
            if (item.kind == UIDrawKind::Text && item.text == "Advertisement") return item.rect;
        }
        return std::nullopt;
    };
    for (bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failing loads" : "working loads");
        sdk.SetFailLoads(failing);
        auto banner = sdk.CreateBanner("banner-unit", AdSize::Banner, AdPosition::Bottom);
        banner->LoadAd(AdRequest{{"game"}});
        // At 0.3 s the load is still under way, so nothing may be drawn in either case; at 0.6 s
        // only the working load shows a banner.
        Seconds(0.3f);
        EXPECT_FALSE(bannerText());
        Seconds(0.3f);
        const std::optional<Rect> shown = bannerText();
        ASSERT_EQ(shown.has_value(), !failing);
        if (shown) {
            EXPECT_FLOAT_EQ(shown->y, 0.0f);
            EXPECT_FLOAT_EQ(shown->Center().x, Canvas::kWidth / 2.0f);
        }
        banner->Destroy();
        banner->LoadAd({});
        Seconds(0.6f);
        EXPECT_FALSE(bannerText()) << "a destroyed banner never shows again";
    }

    auto dropped = sdk.CreateBanner("banner-unit", AdSize::Banner, AdPosition::Bottom);
    dropped->LoadAd({});
    Seconds(0.6f);
    ASSERT_TRUE(bannerText());
    // Dropping the banner must remove it without a call to Destroy; three steps are allowed for
    // that.
    dropped.reset();
    Seconds(0.05f);
    EXPECT_FALSE(bannerText());
}

}  // namespace
}  // namespace engine
