#pragma once
// The simulated banner: once a load completes, a bar across the bottom of the canvas with the
// text "Advertisement", over the game's canvases and under a full-screen advertisement. Like a
// real banner it takes the taps that land on it. The bar goes with Destroy(), and also, a
// frame later, when the game drops the view without destroying it.
#include <memory>

#include "engine/ads/ads_sdk.h"
#include "engine/ads/simulated_ads_host.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class SceneObject;

class SimulatedBannerView : public BannerView {
public:
    static constexpr int kSortingOrder = 9000;
    explicit SimulatedBannerView(std::shared_ptr<SimulatedAdsHost> host) : host_(std::move(host)) {}
    void LoadAd(const AdRequest& request) override;
    void Destroy() override;
    bool Shown() const { return static_cast<bool>(bar_); }

private:
    void ShowBar();

    std::shared_ptr<SimulatedAdsHost> host_;
    Handle<SceneObject> bar_;
    bool destroyed_ = false;
    std::shared_ptr<SimulatedBannerView*> self_ = std::make_shared<SimulatedBannerView*>(this);
};

// On the bar: removes it once its view is gone.
class SimulatedBannerBar : public Component {
public:
    explicit SimulatedBannerBar(std::weak_ptr<SimulatedBannerView*> view)
        : view_(std::move(view)) {}
    void FrameTick(float dt) override;

private:
    std::weak_ptr<SimulatedBannerView*> view_;
};

}  // namespace engine
