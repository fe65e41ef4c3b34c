#include "game/ads/ad_controller.h"

#include "engine/ads/ads_sdk.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/ads/banner_ad.h"
#include "game/ads/interstitial_ad.h"
#include "game/ads/reward_ad.h"
#include "game/ports/reward_menus.h"

namespace game {

ADController* ADController::Instance(const engine::Scene& scene) {
    return scene.InstanceOf<ADController>();
}

void ADController::EarlyStart() {
    if (Instance(GetScene())) {
        GetScene().Destroy(Object());
        return;
    }
    GetScene().SetInstanceOf(*this);
    banner = Object().Require<BannerAD>();
    interstitial = Object().Require<InterstitialAD>();
    reward = Object().Require<RewardAD>();
}

void ADController::Start() {
    REQUIRE_REF(sdk);
    // Completion may come after this controller is destroyed, so the callback holds a handle and
    // does nothing once that is empty.
    sdk->Initialize([self = engine::HandleTo(this)] {
        if (ADController* me = self.Get()) me->OnInitialized();
    });
}

void ADController::OnInitialized() {
    REQUIRE_REF(interstitial);
    REQUIRE_REF(reward);
    REQUIRE_REF(banner);
    interstitial->LoadInterstitialAd();
    reward->LoadRewardedAd();
    banner->LoadAd();
}

void ADController::ShowBanner() {
    REQUIRE_REF(banner);
    // Loading is enough to show a banner, since its view appears by itself once loaded.
    banner->LoadAd();
}

void ADController::ShowInterstitial() {
    REQUIRE_REF(interstitial);
    interstitial->ShowAd();
}

void ADController::ShowRewardAd() {
    REQUIRE_REF(reward);
    reward->ShowRewardedAd();
}

void ADController::GiveReward() {
    // Raised before shopMenu is checked, so subscribers get their reward even when that reference
    // is missing.
    if (OnGaveReward.HasSubscribers()) OnGaveReward.Raise();
    REQUIRE_REF(shopMenu);
    shopMenu->OpenSelectedRewardMenu();
}

}  // namespace game
