#pragma once
// The rewarded advertisement: loads one, shows it when asked and it can be shown, reports an
// earned reward to the controller, and loads the next as soon as the player closes it, whether
// the reward was earned or not.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ads_sdk.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace game {

class RewardAD : public engine::Component {
public:
    static constexpr const char* kFailedLine = "Rewarded ad failed to load an ad with error : ";
    static constexpr const char* kLoadedLine = "Rewarded ad loaded with response : ";

    // The platform's advertising SDK.
    engine::Required<engine::AdsSdk*> sdk{this, "sdk"};
    // Settings: only _adUnitId is read; the per-platform identifiers are carried along.
    std::string androidID;
    std::string iosID;
    std::string _adUnitId;
    std::unique_ptr<engine::RewardedAd> rewardedAd;

    void InitADUnit() {}

    void LoadRewardedAd();
    void ShowRewardedAd();
    void RegisterEventHandlers(engine::RewardedAd& ad);

private:
    // Made on the first show and handed to every later one; it reports to the live controller.
    std::function<void(const engine::AdReward&)> rewardCallback_;
};

}  // namespace game
