#pragma once
// The daily free energy: once a day the player may take the shop's free energy package, which
// sets the energy balance to 100. It is offered only while the balance is below 100, since the
// package sets rather than adds and would take energy from a richer player.
//
// The next moment it is ready is stored under a key of the game's own, kReadyKey, in whole
// minutes since 1970 (a 32-bit value until long after any phone): a store from before this key
// reads as "ready now". A clock set back by more than a day does not lock the gift away: a wait
// longer than a day counts as over.
//
// Every offer of it (the main menu's, the not-enough-energy menu's) is a button with a status
// text: "TAKE 100" while it can be taken, "IN HH:MM:SS" while it is not ready again, and
// "UNDER 100 ONLY" while the balance is 100 or more.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace game {

class ShopMenu;
class CurrencyManager;

struct FreeEnergyOffer : engine::ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    engine::Required<engine::UIButton*> button{this, "button"};
    engine::Required<engine::UIText*> label{this, "label"};
};

class FreeEnergyRefill : public engine::Component {
public:
    static constexpr std::string_view kReadyKey = "Free Energy Ready Minute";
    static constexpr int kMinutesBetween = 24 * 60;
    static constexpr int kOfferCount = 2;

    // Scene references.
    engine::Required<ShopMenu*> shopMenu{this, "shopMenu"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    // The main menu's offer, then the not-enough-energy menu's.
    std::array<FreeEnergyOffer, kOfferCount> offers =
        engine::Groups<FreeEnergyOffer, kOfferCount>(this, [](std::size_t) { return "offers."; });

    void Start() override { Refresh(); }
    void FrameTick(float dt) override;

    // The offer controls: the package, if it is offered now.
    void TakeFreeEnergyButton();

    bool Offered() const;
    // Seconds until it is ready again; 0 when it is ready.
    int64_t SecondsLeft() const;
    // What every offer's label says now.
    std::string LabelText() const;
    void Refresh();
};

// "HH:MM:SS" of a wait, hours not capped at 24.
std::string CountdownText(int64_t seconds);

}  // namespace game
