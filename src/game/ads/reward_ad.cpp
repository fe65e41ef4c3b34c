#include "game/ads/reward_ad.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_controller.h"
#include "game/ads/full_screen_ad_load.h"

namespace game {

void RewardAD::LoadRewardedAd() {
    // The old ad goes before the request does, so ShowRewardedAd does nothing until an answer has
    // filled rewardedAd again.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    REQUIRE_REF(sdk);
    // The answer may come after this component is gone.
    sdk->LoadRewarded(_adUnitId, engine::AdRequest{},
                      [self = engine::HandleTo(this)](std::unique_ptr<engine::RewardedAd> ad,
                                                      std::optional<engine::AdError> error) {
                          RewardAD* me = self.Get();
                          if (!me) return;
                          engine::RewardedAd* held =
                              HoldLoadedAd(me->GetScene().GetLog(), {kFailedLine, kLoadedLine},
                                           me->rewardedAd, std::move(ad), error);
                          if (held) me->RegisterEventHandlers(*held);
                      });
}

void RewardAD::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) return;
    if (!rewardCallback_) {
        // The SDK delivers through this scene's own delayed calls, so the scene is there.
        rewardCallback_ = [scene = &GetScene()](const engine::AdReward&) {
            if (ADController* controller = ADController::Instance(*scene)) controller->GiveReward();
        };
    }
    rewardedAd->Show(rewardCallback_);
}

void RewardAD::RegisterEventHandlers(engine::RewardedAd& ad) {
    ad.onFullScreenClosed = [self = engine::HandleTo(this)] {
        if (RewardAD* me = self.Get()) me->LoadRewardedAd();
    };
}

}  // namespace game
