/*
 * Opens the advertisement overlay and, once it closes, queues one host delivery that pays the
 * reward first and raises the closed event second.
 */
#include "engine/ads/simulated_full_screen_ad.h"

#include "engine/ads/simulated_ad_overlay.h"

namespace engine {

void ShowSimulatedAd(const std::shared_ptr<SimulatedAdsHost>& host, float seconds,
                     std::weak_ptr<FullScreenAd*> ad,
                     std::function<void(const AdReward&)> onReward) {
    auto closed = [host, ad = std::move(ad), onReward = std::move(onReward)](bool watched) {
        host->Deliver(0.0f, [ad, onReward, watched] {
            // The reward was earned whatever became of the ad object since.
            if (watched && onReward) onReward(AdReward{"Reward", 1.0});
            if (auto alive = ad.lock()) {
                // The handler is copied before the call, so it stays valid even if it destroys the
                // ad that holds it.
                if (auto fn = (*alive)->onFullScreenClosed) fn();
            }
        });
    };
    SimulatedAdOverlay::Open(host->GetScene(), seconds, std::move(closed));
}

}  // namespace engine
