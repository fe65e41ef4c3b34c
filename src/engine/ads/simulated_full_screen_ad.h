#pragma once
// The simulated interstitial and rewarded advertisements. Showing one opens the overlay; when
// the player closes it, the reward (rewarded, watched to the end) and then the closed event are
// delivered through the host's delayed calls, so the game's handlers may destroy the very ad
// they were raised by. Deliveries to an ad the game has dropped go nowhere.
#include <memory>
#include <string>

#include "engine/ads/ads_sdk.h"
#include "engine/ads/simulated_ads_host.h"

namespace engine {

// Opens the overlay for `seconds`; onReward (may be empty) runs only if it was watched out.
void ShowSimulatedAd(const std::shared_ptr<SimulatedAdsHost>& host, float seconds,
                     std::weak_ptr<FullScreenAd*> ad,
                     std::function<void(const AdReward&)> onReward);

template <class Kind>
class SimulatedFullScreenAd : public Kind {
public:
    SimulatedFullScreenAd(std::shared_ptr<SimulatedAdsHost> host, std::string responseInfo)
        : host_(std::move(host)), responseInfo_(std::move(responseInfo)) {}

    bool CanShowAd() const override { return loaded_; }
    void Destroy() override { loaded_ = false; }
    std::string ResponseInfo() const override { return responseInfo_; }

protected:
    void Open(float seconds, std::function<void(const AdReward&)> onReward) {
        if (!loaded_) return;
        loaded_ = false;
        ShowSimulatedAd(host_, seconds, self_, std::move(onReward));
    }

private:
    std::shared_ptr<SimulatedAdsHost> host_;
    std::string responseInfo_;
    bool loaded_ = true;
    // Expires with the ad object: what the delayed deliveries look at.
    std::shared_ptr<FullScreenAd*> self_ = std::make_shared<FullScreenAd*>(this);
};

class SimulatedInterstitialAd : public SimulatedFullScreenAd<InterstitialAd> {
public:
    static constexpr float kSeconds = 3.0f;
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    void Show() override { Open(kSeconds, nullptr); }
};

class SimulatedRewardedAd : public SimulatedFullScreenAd<RewardedAd> {
public:
    static constexpr float kSeconds = 5.0f;
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    void Show(std::function<void(const AdReward&)> onReward) override {
        Open(kSeconds, std::move(onReward));
    }
};

}  // namespace engine
