#include "engine/ads/simulated_banner_view.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

void SimulatedBannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed_) return;
    // Read at the request and captured, so changing the flag during the delay does not affect this
    // load.
    const bool fail = host_->failLoads;
    host_->Deliver(SimulatedAdsHost::kLoadDelay, [self = std::weak_ptr(self_), fail] {
        auto alive = self.lock();
        if (!alive || fail) return;
        (*alive)->ShowBar();
    });
}

void SimulatedBannerView::Destroy() {
    destroyed_ = true;
    if (SceneObject* bar = bar_.Get()) host_->GetScene().Destroy(*bar);
    bar_.Reset();
}

void SimulatedBannerView::ShowBar() {
    // Two completed loads give one bar, and a load that completes after Destroy gives none.
    if (destroyed_ || bar_) return;
    Scene& scene = host_->GetScene();
    SceneObject& root = scene.CreateObject("Banner Advertisement");
    root.Add<Canvas>().sortingOrder = kSortingOrder;
    root.Add<SimulatedBannerBar>(self_);

    SceneObject& bar = scene.CreateObject("Banner", &root);
    UIRect& rect = bar.Add<UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {kBottomBannerRect.width, kBottomBannerRect.height};
    bar.Add<UIImage>().color = Color::Rgb(245, 245, 240);
    UIText& text = bar.Add<UIText>();
    text.text = "Advertisement";
    text.fontSize = 56.0f;
    text.color = Color::Rgb(60, 60, 70);
    bar_ = HandleTo(&root);
}

void SimulatedBannerBar::FrameTick(float /*dt*/) {
    if (view_.expired()) GetScene().Destroy(Object());
}

}  // namespace engine
