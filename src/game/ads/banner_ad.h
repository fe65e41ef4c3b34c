#pragma once
// The banner at the bottom of the screen. Loading makes a banner view first when there is none;
// the view shows itself once its load completes and stays until it is destroyed.
#include <memory>
#include <string>

#include "engine/ads/ads_sdk.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace game {

class BannerAD : public engine::Component {
public:
    static constexpr const char* kLoadingLine = "Loading banner ad.";

    // The platform's advertising SDK.
    engine::Required<engine::AdsSdk*> sdk{this, "sdk"};
    // Settings: only _adUnitId is read; the per-platform identifiers are carried along.
    std::string androidID;
    std::string iosID;
    std::string _adUnitId;
    // The one keyword every banner request carries.
    std::string sampleKeyword;
    std::unique_ptr<engine::BannerView> _bannerView;

    void InitADUnit() {}

    void CreateBannerView();
    void LoadAd();
    void DestroyAd();
};

}  // namespace game
