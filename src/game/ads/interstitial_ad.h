#pragma once
// The full-screen interstitial advertisement: loads one, shows it when asked and it can be
// shown, and loads the next as soon as the player closes it.
#include <memory>
#include <string>

#include "engine/ads/ads_sdk.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace game {

class InterstitialAD : public engine::Component {
public:
    static constexpr const char* kFailedLine = "interstitial ad failed to load an ad with error : ";
    static constexpr const char* kLoadedLine = "Interstitial ad loaded with response : ";

    // The platform's advertising SDK.
    engine::Required<engine::AdsSdk*> sdk{this, "sdk"};
    // Settings: only _adUnitId is read; the per-platform identifiers are carried along.
    std::string androidID;
    std::string iosID;
    std::string _adUnitId;
    std::unique_ptr<engine::InterstitialAd> interstitialAd;

    void InitADUnit() {}

    void LoadInterstitialAd();
    void ShowAd();
    void RegisterEventHandlers(engine::InterstitialAd& ad);
};

}  // namespace game
