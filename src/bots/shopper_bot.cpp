// shopper: the greedy way down, with chests and merchants on the way. A chest gives maximum
// health when it offers it (health is what ends runs), else jumps, else coins. A merchant sells
// it health while it is hurt and can pay, else more jumps if it can pay; one buy a visit.
#include <array>

#include "bots/bot.h"
#include "bots/collector.h"

namespace bots {

namespace {

constexpr std::array<ChestReward, 3> kChestPreference{ChestReward::MaxHealth, ChestReward::MaxJumps,
                                                      ChestReward::Coins};
// Hurt: this much health or more below the maximum, worth a merchant's health.
constexpr float kHurt = 2.0f;

class ShopperBot : public Bot {
public:
    void Act(const View& view, Controls& controls) override {
        if (view.screen != Screen::Merchant) bought_ = false;
        switch (view.screen) {
            case Screen::Play:
                collector_.Act(view, controls);
                break;
            case Screen::Chest:
                ChooseChest(view, controls);
                break;
            case Screen::Merchant:
                Shop(view, controls);
                break;
            default:
                break;
        }
    }

private:
    static void ChooseChest(const View& view, Controls& controls) {
        for (ChestReward wanted : kChestPreference) {
            for (size_t i = 0; i < view.chestChoices.size(); ++i) {
                if (view.chestChoices[i] == wanted && controls.Tap(view.chestButtons[i])) return;
            }
        }
        controls.Tap(view.chestButtons[0]);
    }

    void Shop(const View& view, Controls& controls) {
        const auto affords = [&](size_t offer) {
            const int price = view.merchantPrices[offer];
            return price >= 0 && view.coins >= price;
        };
        if (!bought_ && view.maxHealth - view.health >= kHurt && affords(0)) {
            bought_ = controls.Tap("IncreaseHealthButton");
        } else if (!bought_ && affords(1)) {
            bought_ = controls.Tap("IncreaseJumpCountMoreButton");
        } else {
            controls.Tap("MerchantContinueButton");
        }
    }

    Collector collector_{true};
    bool bought_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeShopperBot() { return std::make_unique<ShopperBot>(); }

}  // namespace bots
