#include "game/shop/shop_menu.h"

#include <string>

#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/ads/ad_controller.h"
#include "game/progression/save_manager.h"
#include "game/shell/currency_manager.h"
#include "game/shell/ui_manager.h"

namespace game {

void ShopMenu::VisitReferences(engine::References& refs) {
    refs.Required("adController", adController)
        .Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uiManager", uiManager)
        .Required("rewardMenus", rewardMenus);
}

void ShopMenu::OpenMenuSetup() {
    selectedRewardMenuType = 1;
    HideRewardMenus();
}

void ShopMenu::HideRewardMenus() {
    for (engine::SceneObject* menu : rewardMenus) {
        if (menu) menu->SetActive(false);
    }
}

void ShopMenu::OpenSelectedRewardMenu() {
    HideRewardMenus();
    if (!RewardOfferOf(selectedRewardMenuType)) return;
    engine::SceneObject* menu = rewardMenus[static_cast<std::size_t>(selectedRewardMenuType - 1)];
    REQUIRE_REF(menu);
    menu->SetActive(true);
}

void ShopMenu::OfferButton(int type) {
    selectedRewardMenuType = type;
    if (type >= kFirstInstantRewardMenuType) {
        OpenSelectedRewardMenu();
        return;
    }
    REQUIRE_REF(adController);
    adController->ShowRewardAd();
}

int* ShopMenu::Balance(Currency currency) const {
    REQUIRE_REF_OR(currencyManager, nullptr);
    switch (currency) {
        case Currency::energy:
            return &currencyManager->energy;
        case Currency::coins:
            return &currencyManager->coins;
        case Currency::crystal:
            return &currencyManager->crystal;
        case Currency::none:
            break;
    }
    return nullptr;
}

void ShopMenu::Write(Currency currency) {
    REQUIRE_REF(saveManager);
    const int* balance = Balance(currency);
    if (!balance) return;
    const std::string& key = currency == Currency::energy  ? saveManager->currency_energy
                             : currency == Currency::coins ? saveManager->currency_coin
                                                           : saveManager->currency_crystal;
    GetScene().Store().SetInt(key, *balance);
}

void ShopMenu::ConfirmButton(int type) {
    REQUIRE_REF(uiManager);
    if (const RewardOffer* offer = RewardOfferOf(type)) {
        int* price = Balance(offer->priceCurrency);
        int* gain = Balance(offer->gainCurrency);
        const bool affordable = !price || *price >= offer->price;
        if (gain && affordable) {
            if (price) {
                *price -= offer->price;
                Write(offer->priceCurrency);
            }
            // The largest package added to a large balance must not wrap it round.
            *gain = engine::SaturatingAdd(*gain, offer->gain);
            Write(offer->gainCurrency);
        }
    }
    uiManager->CurrencyTextsUpdate();
}

void ShopMenu::DeclineButton() {
    REQUIRE_REF(uiManager);
    uiManager->CurrencyTextsUpdate();
}

void ShopMenu::TakeFreeEnergyPackageButton() {
    REQUIRE_REF(currencyManager);
    REQUIRE_REF(uiManager);
    currencyManager->energy = kFreeEnergyPackage;
    Write(Currency::energy);
    uiManager->CurrencyTextsUpdate();
}

}  // namespace game
