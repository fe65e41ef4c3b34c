#include "engine/ads/simulated_ads_host.h"

#include "engine/scene/scene.h"

namespace engine {

void SimulatedAdsHost::Deliver(float seconds, std::function<void()> fn) {
    // Made again if something destroyed it: a lost agent must not silence the SDK.
    if (!agent_) agent_ = HandleTo(&scene_.CreateObject("Simulated Ads").Add<SimulatedAdsAgent>());
    agent_->CallLater(seconds, std::move(fn));
}

}  // namespace engine
