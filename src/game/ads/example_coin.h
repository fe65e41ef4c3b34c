#pragma once
// An example subscriber of the reward event: it earns 5 gold for every watched rewarded
// advertisement while it is active, and its health runs down by 10 a second; once it is gone it
// asks for the interstitial on every tick. It is an example for scene authors and is not part of
// the assembled game, where nothing may put an interstitial over the player's screens unasked.
#include "engine/scene/component.h"
#include "game/ads/reward_event.h"

namespace game {

class ExampleCoin : public engine::Component {
public:
    static constexpr float kStartHp = 100.0f;
    static constexpr float kHpLossPerSecond = 10.0f;
    static constexpr int kGoldPerReward = 5;

    float hp = kStartHp;
    int goldCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void FrameTick(float dt) override;

    void GiveCoin() { goldCount += kGoldPerReward; }
    void Die();

private:
    OnReward giveCoin_{[this] { GiveCoin(); }};
};

}  // namespace game
