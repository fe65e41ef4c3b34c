#include "game/ads/banner_ad.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"

namespace game {

void BannerAD::CreateBannerView() {
    if (_bannerView) DestroyAd();
    REQUIRE_REF(sdk);
    _bannerView = sdk->CreateBanner(_adUnitId, engine::AdSize::Banner, engine::AdPosition::Bottom);
}

void BannerAD::LoadAd() {
    if (!_bannerView) CreateBannerView();
    // Creating may have left no view, and then there is nothing to load into.
    if (!_bannerView) return;
    engine::AdRequest request;
    request.keywords.push_back(sampleKeyword);
    GetScene().GetLog().Info(kLoadingLine);
    _bannerView->LoadAd(request);
}

void BannerAD::DestroyAd() {
    // Makes a repeated call harmless.
    if (!_bannerView) return;
    _bannerView->Destroy();
    _bannerView.reset();
}

}  // namespace game
