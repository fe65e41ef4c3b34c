/*
 * Answers advertising requests without a network, by queueing each reply on a shared host that
 * delivers it later. Initialize and the two loads return at once, and their callbacks run from the
 * scene's delayed calls. Pending loads and the objects handed out share ownership of the host, so
 * they do not depend on this SDK object staying alive.
 */
#include "engine/ads/simulated_ads_sdk.h"

#include "engine/ads/simulated_banner_view.h"
#include "engine/ads/simulated_full_screen_ad.h"
#include "engine/core/number_text.h"

namespace engine {

namespace {
// Both full-screen kinds load alike; only the type handed to the callback differs.
template <class Ad, class Callback>
void Load(const std::shared_ptr<SimulatedAdsHost>& host, const std::string& unitId, Callback done) {
    // Read when the load is requested, so flipping the switch during the delay affects only later
    // loads.
    const bool fail = host->failLoads;
    host->Deliver(SimulatedAdsHost::kLoadDelay, [host, unitId, fail, done = std::move(done)] {
        if (!done) return;
        if (fail) {
            done(nullptr, AdError{"No fill: the simulated ad network refused unit " + unitId});
            return;
        }
        // The number is taken on delivery and only for a success: if the first load fails and the
        // second succeeds, the second is response 1.
        const std::string info = "Simulated ad network, unit " + unitId + ", response " +
                                 FormatNumber(host->NextResponseNumber());
        // Ownership of the advertisement passes to the callback.
        done(std::make_unique<Ad>(host, info), std::nullopt);
    });
}
}  // namespace

SimulatedAdsSdk::SimulatedAdsSdk(Scene& scene) : host_(std::make_shared<SimulatedAdsHost>(scene)) {}

void SimulatedAdsSdk::Initialize(std::function<void()> done) {
    host_->Deliver(SimulatedAdsHost::kInitDelay, [done = std::move(done)] {
        if (done) done();
    });
}

std::unique_ptr<BannerView> SimulatedAdsSdk::CreateBanner(const std::string& /*unitId*/,
                                                          AdSize /*size*/,
                                                          AdPosition /*position*/) {
    // One size and one position exist, so both are already decided.
    return std::make_unique<SimulatedBannerView>(host_);
}

void SimulatedAdsSdk::LoadInterstitial(const std::string& unitId, const AdRequest& /*request*/,
                                       InterstitialLoadCallback done) {
    Load<SimulatedInterstitialAd>(host_, unitId, std::move(done));
}

void SimulatedAdsSdk::LoadRewarded(const std::string& unitId, const AdRequest& /*request*/,
                                   RewardedLoadCallback done) {
    Load<SimulatedRewardedAd>(host_, unitId, std::move(done));
}

}  // namespace engine
