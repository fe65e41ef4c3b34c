// The packages and the payment platform: none by default, so nothing is sold; on the simulated
// platform only a confirmed payment grants, and exactly what the package holds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/shop/game_scene_fixture.h"
#include "game/shop/reward_offers.h"

namespace game::testing {
namespace {

// Every package card by its type.
const std::map<int, std::string> kPackageCards = {
    {7, "BuyEnergyPackage1Button"},   {8, "BuyEnergyPackage2Button"},
    {9, "BuyEnergyPackage3Button"},   {10, "BuyEnergyPackage4Button"},
    {11, "BuyEnergyPackage5Button"},  {12, "BuyEnergyPackage6Button"},
    {13, "BuyCrystalPackage1Button"}, {14, "BuyCrystalPackage2Button"},
    {15, "BuyCrystalPackage3Button"}, {16, "BuyCrystalPackage4Button"},
    {17, "BuyCrystalPackage5Button"}, {18, "BuyCrystalPackage6Button"}};

class ShopPurchaseTest : public GameSceneTest {
protected:
    void OpenShop() {
        ui->OpenShopMenu();
        Frames(1);
    }
    std::string OkButtonOf(int type) const {
        const std::string& card = kPackageCards.at(type);
        return card.substr(0, card.size() - 6) + "_OkButton";
    }
    int Balance(int type) const {
        const RewardOffer& offer = *RewardOfferOf(type);
        return currency->*CurrencyManager::kBalances[static_cast<std::size_t>(offer.gainCurrency)]
                              .field;
    }
};

TEST_F(ShopPurchaseTest, WithoutAPaymentPlatformNoPackageCanBeBoughtOrGrants) {
    EXPECT_FALSE(shop->PurchasesAvailable());
    OpenShop();
    const auto storeBefore = store.Entries();
    for (const auto& [type, card] : kPackageCards) {
        SCOPED_TRACE(card);
        const engine::SceneObject* cardObject = scene->Find(card);
        ASSERT_NE(cardObject, nullptr);
        EXPECT_FALSE(cardObject->Get<engine::UIButton>()->interactable);
        EXPECT_FALSE(Tap(card)) << "a card that is not available takes no press";
        EXPECT_FALSE(Active(std::string(RewardOfferOf(type)->menu)));
        // Reached some other way, the confirmation still grants nothing.
        shop->ConfirmButton(type);
        Frames(2);
        EXPECT_EQ(scene->Find("ConfirmPurchaseButton"), nullptr);
    }
    EXPECT_EQ(store.Entries(), storeBefore);
    EXPECT_EQ(scene->Find(kPackageCards.at(7))->FindChild("Cost")->Get<engine::UIText>()->text,
              "NOT SOLD");
}

TEST_F(ShopPurchaseTest, OnTheSimulatedPlatformOnlyAConfirmedPaymentGrantsThePackage) {
    Build(false, true);
    ASSERT_TRUE(shop->PurchasesAvailable());
    OpenShop();
    for (int type : {7, 12, 13, 18}) {
        for (const bool confirm : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (confirm ? " confirmed" : " cancelled"));
            const int before = Balance(type);
            ASSERT_TRUE(Tap(kPackageCards.at(type)));
            ASSERT_TRUE(Tap(OkButtonOf(type)));
            EXPECT_EQ(Balance(type), before) << "nothing before the platform answers";
            ASSERT_TRUE(Tap(confirm ? "ConfirmPurchaseButton" : "CancelPurchaseButton"));
            Frames(1);
            EXPECT_EQ(scene->Find("ConfirmPurchaseButton"), nullptr);
            EXPECT_EQ(Balance(type), before + (confirm ? RewardOfferOf(type)->gain : 0));
        }
    }
}

TEST_F(ShopPurchaseTest, ASecondPurchaseWhileOneIsOpenIsRefusedAndTheFirstStillCounts) {
    Build(false, true);
    OpenShop();
    const int before = currency->crystal;
    shop->ConfirmButton(13);
    Frames(1);
    shop->ConfirmButton(18);
    Frames(2);
    ASSERT_TRUE(Tap("ConfirmPurchaseButton"));
    Frames(1);
    EXPECT_EQ(currency->crystal, before + RewardOfferOf(13)->gain);
    EXPECT_EQ(scene->Find("ConfirmPurchaseButton"), nullptr);
}

}  // namespace
}  // namespace game::testing
