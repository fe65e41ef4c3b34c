#pragma once
// What the simulated SDK and the advertisements it hands out share: the scene, the failure
// switch, and one long-lived component whose delayed calls carry every SDK callback onto the
// main thread. The advertisements keep it alive, so they work after the SDK object is gone; all
// of them must go before the scene does.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Scene;

// Sits on the "Simulated Ads" object; owns the pending deliveries.
class SimulatedAdsAgent : public Component {};

class SimulatedAdsHost {
public:
    static constexpr float kInitDelay = 0.1f;
    static constexpr float kLoadDelay = 0.5f;

    explicit SimulatedAdsHost(Scene& scene) : scene_(scene) {}

    Scene& GetScene() const { return scene_; }
    // Runs fn from the scene's delayed calls after `seconds` of game time: on the main thread,
    // never inside the call that asked for it.
    void Deliver(float seconds, std::function<void()> fn);
    int NextResponseNumber() { return ++responses_; }

    bool failLoads = false;

private:
    Scene& scene_;
    Handle<SimulatedAdsAgent> agent_;
    int responses_ = 0;
};

}  // namespace engine
