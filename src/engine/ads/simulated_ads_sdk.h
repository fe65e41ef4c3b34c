#pragma once
// An advertising SDK that serves stand-in advertisements inside the scene, for the desktop
// build, the simulator and tests. Loads complete after half a second of game time, or fail with
// an error text while SetFailLoads(true) is in force (at the moment of the request).
#include <memory>

#include "engine/ads/ads_sdk.h"
#include "engine/ads/simulated_ads_host.h"

namespace engine {

class Scene;

class SimulatedAdsSdk : public AdsSdk {
public:
    explicit SimulatedAdsSdk(Scene& scene);

    void SetFailLoads(bool fail) { host_->failLoads = fail; }

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          InterstitialLoadCallback done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request,
                      RewardedLoadCallback done) override;

private:
    std::shared_ptr<SimulatedAdsHost> host_;
};

}  // namespace engine
