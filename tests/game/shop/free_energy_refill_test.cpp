// The daily free energy in the assembled game: when it is offered, what its offers say, the
// key it keeps, and how it survives an older store and a clock set back.
#include "game/shop/free_energy_refill.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_button.h"
#include "game/shop/game_scene_fixture.h"

namespace game {
namespace {

class FreeEnergyRefillTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        refill = scene->Find("freeEnergyRefill")->Get<FreeEnergyRefill>();
    }
    std::string Status(int offer) const { return refill->offers[offer].label->text; }
    bool Pressable(int offer) const { return refill->offers[offer].button->interactable; }

    FreeEnergyRefill* refill = nullptr;
};

TEST(CountdownTextTest, HoursMinutesAndSecondsInTwoDigits) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {59, "00:00:59"}, {3661, "01:01:01"},
                 {86400, "24:00:00"}, {-5, "00:00:00"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(FreeEnergyRefillTest, OncePerDayBelowOneHundredBothOffersSayTheSame) {
    currency->energy = 30;
    Frames(1);
    for (int offer : {0, 1}) {
        EXPECT_EQ(Status(offer), "TAKE 100");
        EXPECT_TRUE(Pressable(offer));
    }
    refill->TakeFreeEnergyButton();
    EXPECT_EQ(currency->energy, 100);
    EXPECT_EQ(store.GetInt(FreeEnergyRefill::kReadyKey, 0), kNow / 60 + 24 * 60);
    currency->energy = 0;
    refill->TakeFreeEnergyButton();  // not ready again: nothing
    EXPECT_EQ(currency->energy, 0);
    clock.Set(kNow + 24 * 3600 - 1);
    Frames(1);
    EXPECT_EQ(Status(1), "IN 00:00:01");
    EXPECT_FALSE(Pressable(1));
    clock.Set(kNow + 24 * 3600);
    Frames(1);
    EXPECT_EQ(Status(0), "TAKE 100");
    EXPECT_TRUE(Pressable(0));
}

TEST_F(FreeEnergyRefillTest, NotOfferedFromOneHundredUpBecauseItWouldTakeEnergyAway) {
    for (int energy : {100, 250}) {
        currency->energy = energy;
        Frames(1);
        EXPECT_EQ(Status(0), "UNDER 100 ONLY");
        EXPECT_FALSE(Pressable(0));
        refill->TakeFreeEnergyButton();
        EXPECT_EQ(currency->energy, energy);
        EXPECT_FALSE(store.HasKey(FreeEnergyRefill::kReadyKey));
    }
}

TEST_F(FreeEnergyRefillTest, AStoreWithoutTheKeyOrAClockSetBackByDaysLeavesItReady) {
    currency->energy = 3;
    EXPECT_EQ(refill->SecondsLeft(), 0);
    EXPECT_TRUE(refill->Offered());
    // A stored moment far ahead of the clock (the clock was set back) is no wait of years.
    store.SetInt(FreeEnergyRefill::kReadyKey, static_cast<int>(kNow / 60 + 3 * 24 * 60));
    EXPECT_EQ(refill->SecondsLeft(), 0);
    EXPECT_TRUE(refill->Offered());
    store.SetInt(FreeEnergyRefill::kReadyKey, static_cast<int>(kNow / 60 + 90));
    EXPECT_EQ(refill->SecondsLeft(), 90 * 60);
}

}  // namespace
}  // namespace game
