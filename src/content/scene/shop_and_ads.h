#pragma once
// The shop's and the advertisements' objects beside the screens: the advertising controller with
// its three kinds, the ads manager, where the banner and the interstitial are offered, the daily
// free energy with its two offers, the frame rate, and the not-enough menus' ways to the shop.
#include "engine/scene/scene_object.h"

namespace engine {
class AdsSdk;
}

namespace game {
class ShopMenu;
class UIManager;
}  // namespace game

namespace content {

class Art;
struct Managers;

namespace screens {
struct MainMenuScreen;
}

struct ShopAndAdsSetup {
    engine::SceneObject* parent = nullptr;  // where the objects go
    game::UIManager* ui = nullptr;
    game::ShopMenu* shop = nullptr;
    const Art* art = nullptr;
    const Managers* managers = nullptr;
    const screens::MainMenuScreen* mainMenu = nullptr;
    engine::AdsSdk* ads = nullptr;
};

void BuildShopAndAds(const ShopAndAdsSetup& setup);

}  // namespace content
