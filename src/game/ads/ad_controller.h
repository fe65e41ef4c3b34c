#pragma once
// The one front for the three advertisement kinds. It initialises the SDK, loads all three
// once initialisation completes, shows each kind on request, and turns an earned reward into
// the reward event and into the shop's remembered reward menu.
//
// `Instance` is the one live controller. It is a weak handle, so it reads as empty once that
// controller is destroyed: a new scene starts without one, and its first controller claims the
// role. A second controller in the same scene destroys its own object at its early start. It is
// one per thread: the balance simulator plays a scene on each of several threads at once, and a
// controller of one must not take the other's for its own (and destroy itself).
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/ads/reward_event.h"

namespace engine {
class AdsSdk;
}

namespace game {

class ShopMenu;
class BannerAD;
class InterstitialAD;
class RewardAD;

class ADController : public engine::Component {
public:
    static thread_local engine::Handle<ADController> Instance;

    // Scene reference.
    ShopMenu* shopMenu = nullptr;
    // Found on this controller's own object at the early start.
    BannerAD* banner = nullptr;
    InterstitialAD* interstitial = nullptr;
    RewardAD* reward = nullptr;
    // The platform's advertising SDK.
    engine::AdsSdk* sdk = nullptr;

    // Raised when a rewarded advertisement has been watched to the end.
    RewardEvent OnGaveReward;
    void Subscribe(const OnReward& callback) { OnGaveReward.Subscribe(callback); }
    void Unsubscribe(const OnReward& callback) { OnGaveReward.Unsubscribe(callback); }

    void VisitReferences(engine::References& refs) override;
    void EarlyStart() override;
    void Start() override;

    void ShowBanner();
    void ShowInterstitial();
    void ShowRewardAd();
    void GiveReward();

private:
    void OnInitialized();
};

}  // namespace game
