#include "game/ads/example_coin.h"

#include "engine/scene/scene.h"
#include "game/ads/ad_controller.h"
#include "game/ads/interstitial_ad.h"

namespace game {

void ExampleCoin::OnEnable() {
    if (ADController* controller = ADController::Instance(GetScene()))
        controller->Subscribe(giveCoin_);
}

void ExampleCoin::OnDisable() {
    if (ADController* controller = ADController::Instance(GetScene()))
        controller->Unsubscribe(giveCoin_);
}

void ExampleCoin::FrameTick(float dt) {
    hp -= kHpLossPerSecond * dt;
    // From 100 at 10 a second this is reached after ten seconds.
    if (hp <= 0.0f) Die();
}

void ExampleCoin::Die() {
    ADController* controller = ADController::Instance(GetScene());
    if (controller && controller->interstitial) controller->interstitial->ShowAd();
}

}  // namespace game
