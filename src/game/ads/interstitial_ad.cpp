#include "game/ads/interstitial_ad.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/ads/full_screen_ad_load.h"

namespace game {

void InterstitialAD::LoadInterstitialAd() {
    // The old advertisement is given up before the new request, so none can be shown while the
    // load is under way.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    REQUIRE_REF(sdk);
    // The answer may come after this component is gone.
    sdk->LoadInterstitial(
        _adUnitId, engine::AdRequest{},
        [self = engine::HandleTo(this)](std::unique_ptr<engine::InterstitialAd> ad,
                                        std::optional<engine::AdError> error) {
            InterstitialAD* me = self.Get();
            if (!me) return;
            engine::InterstitialAd* held =
                HoldLoadedAd(me->GetScene().GetLog(), {kFailedLine, kLoadedLine},
                             me->interstitialAd, std::move(ad), error);
            // The close handler belongs to the advertisement object, so each newly loaded one
            // needs its own or the cycle would stop.
            if (held) me->RegisterEventHandlers(*held);
        });
}

void InterstitialAD::ShowAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) interstitialAd->Show();
}

void InterstitialAD::RegisterEventHandlers(engine::InterstitialAd& ad) {
    ad.onFullScreenClosed = [self = engine::HandleTo(this)] {
        if (InterstitialAD* me = self.Get()) me->LoadInterstitialAd();
    };
}

}  // namespace game
