#include "game/shop/shop_menu.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/payments/payments_platform.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/ads/ad_controller.h"
#include "game/balances/currency_manager.h"
#include "game/ports/screens.h"

namespace game {

bool ShopMenu::PurchasesAvailable() const { return payments && payments->Available(); }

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
    // Hiding comes first, so at most one of these menus stays open, and a type without an offer
    // leaves them hidden.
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
    // Types below 4 open nothing here; the stored type waits for a later OpenSelectedRewardMenu
    // call.
    REQUIRE_REF(adController);
    adController->ShowRewardAd();
}

void ShopMenu::ConfirmButton(int type) {
    REQUIRE_REF(uiManager);
    if (const RewardOffer* offer = RewardOfferOf(type)) {
        if (IsPackage(type)) {
            Purchase(type, *offer);
        } else {
            Grant(*offer);
        }
    }
    uiManager->CurrencyTextsUpdate();
}

void ShopMenu::Grant(const RewardOffer& offer) {
    REQUIRE_REF(currencyManager);
    CurrencyManager& c = *currencyManager;
    const int balance =
        c.*CurrencyManager::kBalances[static_cast<std::size_t>(offer.priceCurrency)].field;
    if (offer.price != 0 && balance < offer.price) return;
    // A conversion keeps both sides or neither: never the price paid without the gain.
    const engine::PreferenceStore::Batch batch(GetScene().Store());
    if (offer.price != 0) c.Change(offer.priceCurrency, -offer.price);
    c.Change(offer.gainCurrency, offer.gain);
}

void ShopMenu::Purchase(int type, const RewardOffer& offer) {
    if (!PurchasesAvailable()) return;
    const char* word = offer.gainCurrency == Currency::energy ? "energy" : "crystal";
    payments->Purchase(std::string(offer.menu), engine::FormatNumber(offer.gain) + " " + word,
                       [shop = engine::HandleTo(this), type](bool paid) {
                           ShopMenu* s = shop.Get();
                           if (!paid || !s) return;
                           s->Grant(*RewardOfferOf(type));
                           REQUIRE_REF(s->uiManager);
                           s->uiManager->CurrencyTextsUpdate();
                       });
}

void ShopMenu::DeclineButton() {
    REQUIRE_REF(uiManager);
    uiManager->CurrencyTextsUpdate();
}

void ShopMenu::TakeFreeEnergyPackageButton() {
    REQUIRE_REF(currencyManager);
    REQUIRE_REF(uiManager);
    // Set, not added: a change of nothing then writes the new balance.
    currencyManager->energy = kFreeEnergyPackage;
    currencyManager->Change(Currency::energy, 0);
    uiManager->CurrencyTextsUpdate();
}

}  // namespace game
