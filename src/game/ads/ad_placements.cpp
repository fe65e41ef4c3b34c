#include "game/ads/ad_placements.h"

#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "game/ads/ad_controller.h"
#include "game/ads/banner_ad.h"
#include "game/ports/screens.h"

namespace game {

void AdPlacements::FrameTick(float) {
    REQUIRE_REF(adController);
    REQUIRE_REF(banner);
    REQUIRE_REF(uiManager);
    const bool shown = uiManager->MainMenuShown();
    if (shown && !mainMenuShown_) adController->ShowBanner();
    // Also catches a banner that the first initialisation asked for after a run had begun.
    if (!shown && banner->_bannerView) banner->DestroyAd();
    mainMenuShown_ = shown;
}

void AdPlacements::RunEndedAtHome() {
    REQUIRE_REF(adController);
    ++runsEndedAtHome;
    // Counted first, so runs 1 and 2 pass and run 3 asks.
    if (runsEndedAtHome % kRunsPerInterstitial == 0) adController->ShowInterstitial();
}

}  // namespace game
