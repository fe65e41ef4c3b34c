#include "content/scene/shop_and_ads.h"

#include <string>

#include "content/art/art.h"
#include "content/scene/managers.h"
#include "content/screens/main_menu_scenery.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "game/ads/ad_controller.h"
#include "game/ads/ad_placements.h"
#include "game/ads/banner_ad.h"
#include "game/ads/interstitial_ad.h"
#include "game/ads/reward_ad.h"
#include "game/shell/frame_manager.h"
#include "game/shell/ui_manager.h"
#include "game/shop/free_energy_refill.h"
#include "game/shop/shop_menu.h"

namespace content {

namespace {

using engine::SceneObject;
using game::UIManager;
namespace s = screens;

// The advertisement units of this build: the simulated network serves any name.
template <class Kind>
void Units(Kind& kind, const std::string& name) {
    // A template, so that any class with these three string fields will do; the kinds need no
    // common base for it. The same name ends all three ids.
    kind.androidID = "downspire-android-" + name;
    kind.iosID = "downspire-ios-" + name;
    kind._adUnitId = "downspire-" + name;
}

// The three advertisement kinds and the controller share one object. BuildShopAndAds relies on
// that when it gets the banner through the controller's object.
game::ADController& BuildAdController(SceneObject& parent, engine::AdsSdk& sdk,
                                      game::ShopMenu& shop) {
    SceneObject& o = parent.GetScene().CreateObject("ADController", &parent);
    auto& banner = o.Add<game::BannerAD>();
    Units(banner, "banner");
    banner.sampleKeyword = "tower";
    banner.sdk = &sdk;
    auto& interstitial = o.Add<game::InterstitialAD>();
    Units(interstitial, "interstitial");
    interstitial.sdk = &sdk;
    auto& reward = o.Add<game::RewardAD>();
    Units(reward, "rewarded");
    reward.sdk = &sdk;
    auto& controller = o.Add<game::ADController>();
    controller.shopMenu = &shop;
    controller.sdk = &sdk;
    return controller;
}

// Below a not-enough menu's panel: a second panel with two lines of help and its controls. It
// spans 390 … 770 of the canvas: its edges fall in the gaps between the main menu's rows of
// sub-screen buttons, and 10 below the menu's panel, so that no row shows cut between the two.
SceneObject& HelpPanel(SceneObject& menu, const char* line1, const char* line2) {
    // The last number shifts the panel down from the middle of the canvas: 960 − 380 = 580, and
    // half the height of 380 on either side gives the 390 … 770 above. A change to the height or
    // the shift moves both edges against the main menu's rows.
    SceneObject& panel = ui::Panel(menu, "Help", 960.0f, 380.0f, -380.0f);
    ui::Label(ui::At(panel, "Line 1", 40.0f, 292.0f, 880.0f, 50.0f), line1, 40.0f, palette::kText);
    ui::Label(ui::At(panel, "Line 2", 40.0f, 238.0f, 880.0f, 50.0f), line2, 40.0f, palette::kText);
    return panel;
}

// Only x varies, because the button is 380 wide on a panel of 960. 290 centres it, as (960 − 380)
// / 2 = 290, and 520 puts it on the right with 60 to spare, leaving the left for another control.
void ShopButton(SceneObject& panel, UIManager& ui, std::string name, float x) {
    ui::MenuButton(panel, std::move(name), x, 40.0f, 380.0f, 130.0f, "SHOP",
                   s::Call(ui, &UIManager::OpenShopMenu), 52.0f);
}

}  // namespace

void BuildShopAndAds(const ShopAndAdsSetup& setup) {
    SceneObject& parent = *setup.parent;
    UIManager& ui = *setup.ui;
    game::ShopMenu& shop = *setup.shop;
    const Managers& m = *setup.managers;

    game::ADController& controller = BuildAdController(parent, *setup.ads, shop);
    shop.adController = engine::HandleTo(&controller);
    shop.saveManager = m.saveManager;
    shop.currencyManager = m.currencyManager;
    shop.uiManager = &ui;

    auto& placements =
        parent.GetScene().CreateObject("adPlacements", &parent).Add<game::AdPlacements>();
    placements.adController = engine::HandleTo(&controller);
    placements.banner = engine::HandleTo(controller.Object().Get<game::BannerAD>());
    placements.uiManager = &ui;
    // Going home from the end of a run is where an interstitial may come.
    if (SceneObject* home = parent.GetScene().Find("EndGameMenuHomeButton")) {
        if (auto* button = home->Get<engine::UIButton>()) {
            button->onClick = [&placements, onClick = std::move(button->onClick)] {
                if (onClick) onClick();
                placements.RunEndedAtHome();
            };
        }
    }

    parent.GetScene().CreateObject("frameManager", &parent).Add<game::FrameManager>();

    auto& refill =
        parent.GetScene().CreateObject("freeEnergyRefill", &parent).Add<game::FreeEnergyRefill>();
    refill.shopMenu = &shop;
    refill.currencyManager = m.currencyManager;

    // The way back for a player out of energy: the daily refill, and the shop.
    SceneObject& energyHelp = HelpPanel(*ui.notEnoughEnergyMenu, "Out of energy? Once a day,",
                                        "the free energy fills you up to 100.");
    const s::FreeEnergyWidgets energyOffer = s::BuildFreeEnergyOffer(
        energyHelp, "NotEnoughEnergyFreeEnergyButton", 60.0f, 30.0f, *setup.art);
    ShopButton(energyHelp, ui, "NotEnoughEnergyShopButton", 520.0f);
    refill.offers[0].button = setup.mainMenu->freeEnergy.button;
    refill.offers[0].label = setup.mainMenu->freeEnergy.status;
    refill.offers[1].button = energyOffer.button;
    refill.offers[1].label = energyOffer.status;
    for (const game::FreeEnergyOffer& offer : refill.offers) {
        offer.button->onClick = [&refill] { refill.TakeFreeEnergyButton(); };
    }

    ShopButton(HelpPanel(*ui.notEnoughCrystalMenu, "Free crystal after an advertisement,",
                         "trades and packages: all in the shop."),
               ui, "NotEnoughCrystalShopButton", 290.0f);
}

}  // namespace content
