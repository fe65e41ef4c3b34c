#pragma once
// Where the game offers the banner and the interstitial; neither ever covers a run.
//
// The banner belongs to the main menu: it goes the moment the main menu is hidden (a run
// starts) and is asked for again when the main menu comes back. Its strip at the bottom of the
// canvas is kept free by every screen that can be open over the main menu. The interstitial comes
// after every third run the player ends by going home, when the main menu is already showing.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"

namespace game {

class ADController;
class BannerAD;
class Screens;

class AdPlacements : public engine::Component {
public:
    static constexpr int kRunsPerInterstitial = 3;

    // Scene references. The controller's object is one that can go (a second controller
    // destroys its own), so the two on it are handles.
    engine::Required<engine::Handle<ADController>> adController{this, "adController"};
    engine::Required<engine::Handle<BannerAD>> banner{this, "banner"};
    engine::Required<Screens*> uiManager{this, "uiManager"};

    int runsEndedAtHome = 0;

    void FrameTick(float dt) override;
    // The end-of-run menu's home control, after the run went home.
    void RunEndedAtHome();

private:
    // The controller's start loads the first banner over the opening main menu.
    bool mainMenuShown_ = true;
};

}  // namespace game
