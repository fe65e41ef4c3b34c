#pragma once
// The shop: it remembers which reward menu the player asked for (selectedRewardMenuType),
// opens it at once or, for the three free rewards, when the advertising controller reports a
// watched rewarded advertisement, and applies the menu's effect when the player confirms there.
//
// The eighteen menus are rows of kRewardOffers (reward_offers.h), so opening, confirming and
// declining are written once, by type; the named operations the controls call are one-line
// wrappers. Every confirmation changes the balances through the currency manager, which writes
// each at once and stops at the largest balance the store can hold, and then redraws the main
// menu's currency texts. The packages are paid through the payment platform: without one they
// grant nothing, and with one only what the platform reports paid.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"
#include "game/ports/reward_menus.h"
#include "game/shop/reward_offers.h"

namespace engine {
class PaymentsPlatform;
class SceneObject;
}  // namespace engine

namespace game {

class ADController;
class SaveManager;
class CurrencyManager;
class Screens;

class ShopMenu : public engine::Component, public RewardMenus {
public:
    static constexpr int kFreeEnergyPackage = 100;

    // Scene references; the controller by a handle, as a second one destroys its own object.
    engine::Required<engine::Handle<ADController>> adController{this, "adController"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    // Null: this build has no payment platform
    engine::Optional<engine::PaymentsPlatform*> payments{this, "payments"};

    int selectedRewardMenuType = 1;
    // The reward menu objects by type − 1: freeEnergyRewardMenu … buyCrystalPackage6Menu.
    engine::Required<std::array<engine::SceneObject*, kRewardMenuTypeCount>> rewardMenus{
        this, "rewardMenus"};

    void Start() override { OpenMenuSetup(); }

    bool PurchasesAvailable() const;

    void OpenMenuSetup();
    void OpenSelectedRewardMenu() override;

    // By type 1 … 18: an offer control asks for its menu; a confirmation applies its row; a
    // decline changes nothing. Other types do nothing but the redraw.
    void OfferButton(int type);
    void ConfirmButton(int type);
    void DeclineButton();

    void TakeFreeEnergyPackageButton();

    // The free rewards, after an advertisement.
    void GainEnergyButton() { OfferButton(1); }
    void GainCoinButton() { OfferButton(2); }
    void GainCrystalButton() { OfferButton(3); }
    void FreeEnergyOkButton() { ConfirmButton(1); }
    void FreeCoinsOkButton() { ConfirmButton(2); }
    void FreeCrystalOkButton() { ConfirmButton(3); }

    // The conversions.
    void ConvertCoinToCrystalButton() { OfferButton(4); }
    void ConvertCoinToEnergyButton() { OfferButton(5); }
    void ConvertCrystalToEnergyButton() { OfferButton(6); }
    void ConvertCoinToCrystalAcceptButton() { ConfirmButton(4); }
    void ConvertCoinToEnergyAcceptButton() { ConfirmButton(5); }
    void ConvertCrystalToEnergyAcceptButton() { ConfirmButton(6); }
    void ConvertCoinToCrystalDeclineButton() { DeclineButton(); }
    void ConvertCoinToEnergyDeclineButton() { DeclineButton(); }
    void ConvertCrystalToEnergyDeclineButton() { DeclineButton(); }

    // The packages.
    void BuyEnergyPackage1Button() { OfferButton(7); }
    void BuyEnergyPackage2Button() { OfferButton(8); }
    void BuyEnergyPackage3Button() { OfferButton(9); }
    void BuyEnergyPackage4Button() { OfferButton(10); }
    void BuyEnergyPackage5Button() { OfferButton(11); }
    void BuyEnergyPackage6Button() { OfferButton(12); }
    void BuyCrystalPackage1Button() { OfferButton(13); }
    void BuyCrystalPackage2Button() { OfferButton(14); }
    void BuyCrystalPackage3Button() { OfferButton(15); }
    void BuyCrystalPackage4Button() { OfferButton(16); }
    void BuyCrystalPackage5Button() { OfferButton(17); }
    void BuyCrystalPackage6Button() { OfferButton(18); }
    void BuyEnergyPackage1_OkButton() { ConfirmButton(7); }
    void BuyEnergyPackage2_OkButton() { ConfirmButton(8); }
    void BuyEnergyPackage3_OkButton() { ConfirmButton(9); }
    void BuyEnergyPackage4_OkButton() { ConfirmButton(10); }
    void BuyEnergyPackage5_OkButton() { ConfirmButton(11); }
    void BuyEnergyPackage6_OkButton() { ConfirmButton(12); }
    void BuyCrystalPackage1_OkButton() { ConfirmButton(13); }
    void BuyCrystalPackage2_OkButton() { ConfirmButton(14); }
    void BuyCrystalPackage3_OkButton() { ConfirmButton(15); }
    void BuyCrystalPackage4_OkButton() { ConfirmButton(16); }
    void BuyCrystalPackage5_OkButton() { ConfirmButton(17); }
    void BuyCrystalPackage6_OkButton() { ConfirmButton(18); }

private:
    void HideRewardMenus();
    void Grant(const RewardOffer& offer);
    void Purchase(int type, const RewardOffer& offer);
};

}  // namespace game
