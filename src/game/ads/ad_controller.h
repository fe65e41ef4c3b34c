#pragma once
// The one front for the three advertisement kinds. It initialises the SDK, loads all three
// once initialisation completes, shows each kind on request, and turns an earned reward into
// the reward event and into the shop's remembered reward menu.
//
// `Instance` is the scene's one live controller, kept by the scene (engine::Scene::InstanceOf):
// it reads as empty once that controller is destroyed, a new scene starts without one, and its
// first controller claims the role. A second controller in the same scene destroys its own
// object at its early start. Scenes alive at once (the player's game beside a race's ghost, the
// replay of a run's last seconds, the balance simulator's scenes on several threads) each have
// their own: a controller of one never takes another's for its own and destroys itself, which
// would leave its scene's banner and placements with nothing under them.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"
#include "game/ads/reward_event.h"

namespace engine {
class AdsSdk;
class Scene;
}  // namespace engine

namespace game {

class RewardMenus;
class BannerAD;
class InterstitialAD;
class RewardAD;

class ADController : public engine::Component {
public:
    static ADController* Instance(const engine::Scene& scene);

    // Scene reference.
    engine::Required<RewardMenus*> shopMenu{this, "shopMenu"};
    // Found on this controller's own object at the early start.
    engine::Required<BannerAD*> banner{this, "banner"};
    engine::Required<InterstitialAD*> interstitial{this, "interstitial"};
    engine::Required<RewardAD*> reward{this, "reward"};
    // The platform's advertising SDK.
    engine::Required<engine::AdsSdk*> sdk{this, "sdk"};

    // Raised when a rewarded advertisement has been watched to the end.
    RewardEvent OnGaveReward;
    void Subscribe(const OnReward& callback) { OnGaveReward.Subscribe(callback); }
    void Unsubscribe(const OnReward& callback) { OnGaveReward.Unsubscribe(callback); }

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
