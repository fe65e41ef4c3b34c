#pragma once
// The watch-an-advertisement entry of the UI manager. Its operations are kept for the screens
// that call them and do nothing: the shop's own free-reward controls go through the advertising
// controller instead.
#include "engine/scene/component.h"

namespace game {

class Screens;

class AdsManager : public engine::Component {
public:
    // Scene reference.
    Screens* uiManager = nullptr;

    void VisitReferences(engine::References& refs) override;
    void Start() override {}
    void WatchAd() {}
    void EnableGiveCoinsMenu() {}
    void NoInternetWarning() {}
};

}  // namespace game
