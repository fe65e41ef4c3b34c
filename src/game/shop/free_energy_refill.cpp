#include "game/shop/free_energy_refill.h"

#include <algorithm>

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"
#include "game/ports/screens.h"
#include "game/shop/shop_menu.h"

namespace game {

namespace {

std::string TwoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string CountdownText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds give 01:02:05: 3725 / 3600 is 1, 3725 / 60 % 60 is 62 % 60 = 2, and 3725 % 60
    // is 5.
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
           TwoDigits(seconds % 60);
}

int64_t FreeEnergyRefill::SecondsLeft() const {
    const int64_t now = GetScene().WallSeconds();
    // Widened before multiplying, since a minute count above 35791394 times 60 no longer fits 32
    // bits.
    const int64_t ready = int64_t{GetScene().Store().GetInt(kReadyKey, 0)} * 60;
    const int64_t left = ready - now;
    if (left <= 0 || left > int64_t{kMinutesBetween} * 60) return 0;
    return left;
}

bool FreeEnergyRefill::Offered() const {
    REQUIRE_REF_OR(currencyManager, false);
    return SecondsLeft() == 0 && currencyManager->energy < ShopMenu::kFreeEnergyPackage;
}

std::string FreeEnergyRefill::LabelText() const {
    // The wait is tested first, so a player who is both waiting and at the limit sees the
    // countdown.
    if (const int64_t left = SecondsLeft(); left > 0) return "IN " + CountdownText(left);
    if (!Offered()) return "UNDER 100 ONLY";
    return "TAKE 100";
}

void FreeEnergyRefill::TakeFreeEnergyButton() {
    if (!Offered()) return;
    REQUIRE_REF(shopMenu);
    // The energy and the time of the next offer are kept together.
    const engine::PreferenceStore::Batch batch(GetScene().Store());
    shopMenu->TakeFreeEnergyPackageButton();
    const int64_t nextMinute = GetScene().WallSeconds() / 60 + kMinutesBetween;
    GetScene().Store().SetInt(kReadyKey, static_cast<int>(nextMinute));
    Refresh();
    REQUIRE_REF(shopMenu->uiManager);
    shopMenu->uiManager->EnergyGained();
}

// The clock and the balance both change what the offers say, so they are looked at every frame.
void FreeEnergyRefill::FrameTick(float) { Refresh(); }

void FreeEnergyRefill::Refresh() {
    const std::string text = LabelText();
    const bool offered = Offered();
    for (const FreeEnergyOffer& offer : offers) {
        if (offer.label && offer.label->text != text) offer.label->text = text;
        if (offer.button) offer.button->interactable = offered;
    }
}

}  // namespace game
