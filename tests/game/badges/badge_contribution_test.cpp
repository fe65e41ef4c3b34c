// Every badge's contribution and panel at the first level, inside, at the cap and at stored
// levels out of range, through the badges menu's contribution refresh.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/badges/badge_fixture.h"
#include "game/badges/badge_upgrade.h"

namespace game {
namespace {

using testing::BadgeSceneTest;

constexpr const char* kKept = "kept";  // the price text shown before the refresh

struct Case {
    int badge;
    int level;
    std::optional<float> value;  // none for the two badges without a value
    std::string text;            // the first contribution text
    std::string price;           // kKept where the refresh leaves the price text alone
};

// Below the cap: next price, not fully upgraded. At the cap: fully upgraded, price kept. Out of
// range: the badge's out-of-range value, price and flag kept.
const std::vector<Case> kCases = {
    {1, 0, 0.0f, "-", "200"},
    {1, 1, 1.0f, "1", "500"},
    {1, 3, 3.0f, "3", kKept},
    {1, 4, 0.0f, "0", kKept},
    {1, -1, 0.0f, "0", kKept},
    {2, 0, 0.0f, "-", "100"},
    {2, 3, -1.5f, "-1.5 s", "400"},
    {2, 8, -4.0f, "-4 s", kKept},
    {2, 9, 0.0f, "0 s", kKept},
    {3, 0, 0.0f, "-", "100"},
    {3, 3, 1.5f, "1.5", "550"},
    {3, 8, 4.0f, "4", kKept},
    {3, 99, 0.0f, "0", kKept},
    {4, 0, std::nullopt, "", "300"},
    {4, 1, std::nullopt, "", kKept},
    {4, 2, std::nullopt, "", kKept},
    {5, 0, std::nullopt, "", "1000"},
    {5, 1, std::nullopt, "", kKept},
    {5, -1, std::nullopt, "", kKept},
    {6, 0, 1000000.0f, "-", "500"},
    {6, 1, 15.0f, "15 s", "600"},
    {6, 16, 7.5f, "7.5 s", "2100"},
    {6, 17, 7.0f, "7 s", kKept},
    {6, 18, 100000.0f, "100000 s", kKept},
    {6, -1, 100000.0f, "100000 s", kKept},
    {7, 0, 0.0f, "-", "100"},
    {7, 5, 0.1f, "10", "600"},
    {7, 10, 0.2f, "20", kKept},
    {7, 11, 0.0f, "0", kKept},
    {8, 0, 0.0f, "-", "600"},
    {8, 5, 0.1f, "10", "1600"},
    {8, 10, 0.2f, "20", kKept},
    {8, -2, 0.0f, "0", kKept},
    {9, 0, 0.0f, "-", "500"},
    {9, 1, 0.33f, "0.33", "600"},
    {9, 15, 5.0f, "5", kKept},
    {9, 16, 0.0f, "0", kKept},
    {10, 0, -3.0f, "-", "1500"},
    {10, 1, -3.0f, "-3", "1600"},
    {10, 8, 0.5f, "0.5", "2300"},
    {10, 13, 3.0f, "3", kKept},
    {10, 14, -3.0f, "-3", kKept},
    {11, 1, -6.0f, "-6", "1600"},
    {11, 4, -4.5f, "-4.5", "1900"},
    {11, 13, 0.0f, "0", kKept},
    {11, 20, -6.0f, "-6", kKept},
    {12, 2, -5.5f, "-5.5", "1700"},
    {12, 13, 0.0f, "0", kKept},
    {12, -1, -6.0f, "-6", kKept},
};

int CapOf(int badge) {
    static constexpr int kCaps[] = {3, 8, 8, 1, 1, 17, 10, 10, 15, 13, 13, 13};
    return kCaps[badge - 1];
}

class BadgeContributionTest : public BadgeSceneTest {};

TEST_F(BadgeContributionTest, ValuesTextsAndPanelFollowTheStoredLevel) {
    for (const Case& c : kCases) {
        // Run every case from both states of the flag, so that a kept flag shows as kept.
        for (bool fullyBefore : {false, true}) {
            SCOPED_TRACE("badge " + std::to_string(c.badge) + " level " + std::to_string(c.level) +
                         (fullyBefore ? " from fully upgraded" : " from upgradable"));
            testing::BadgeRig& rig = Rig(c.badge);
            rig.badge->level = c.level;
            rig.badge->fullyUpgraded = fullyBefore;
            rig.upgradeCostText->text = kKept;
            menu->BadgesContributionUpdate();

            if (c.value) {
                EXPECT_FLOAT_EQ(rig.value(), *c.value);
            }
            if (rig.valueText) {
                EXPECT_EQ(rig.valueText->text, c.text);
            }
            EXPECT_EQ(rig.upgradeCostText->text, c.price);
            bool fully = fullyBefore;
            switch (BandOf(c.level, CapOf(c.badge))) {
                case BadgeLevelBand::BelowCap:
                    fully = false;
                    break;
                case BadgeLevelBand::AtCap:
                    fully = true;
                    break;
                case BadgeLevelBand::OutOfRange:
                    break;
            }
            EXPECT_EQ(rig.badge->fullyUpgraded, fully);
            EXPECT_EQ(rig.upgradeButton->ActiveSelf(), !fully);
            EXPECT_EQ(rig.upgradeText->text, c.level == 0 ? "UNLOCK" : "UPGRADE");
        }
    }
}

TEST_F(BadgeContributionTest, StonesSetTheirSecondValueFromTheSameLevel) {
    struct Second {
        int badge;
        int level;
        float value;
        std::string text;
    };
    const std::vector<Second> cases = {
        {11, 0, 0.0f, "-"},    {11, 1, 1.0f, "1"},  {11, 4, 4.0f, "4"},   {11, 13, 4.0f, "4"},
        {11, 14, 0.0f, "0"},   {12, 0, 0.0f, "-"},  {12, 2, -1.0f, "-1"}, {12, 6, -3.0f, "-3"},
        {12, 13, -3.0f, "-3"}, {12, -1, 0.0f, "0"},
    };
    for (const Second& c : cases) {
        SCOPED_TRACE("badge " + std::to_string(c.badge) + " level " + std::to_string(c.level));
        Rig(c.badge).badge->level = c.level;
        menu->BadgesContributionUpdate();
        EXPECT_FLOAT_EQ(Rig(c.badge).second(), c.value);
        EXPECT_EQ(Rig(c.badge).secondText->text, c.text);
    }
}

TEST_F(BadgeContributionTest, StartCallsMakeTheContributionsCurrent) {
    Rig(1).badge->level = 2;
    Rig(6).badge->level = 1;
    scene->Step(engine::Scene::kPhysicsStep);
    EXPECT_FLOAT_EQ(Rig(1).value(), 2.0f);
    EXPECT_FLOAT_EQ(Rig(6).value(), 15.0f);
    EXPECT_EQ(Rig(6).upgradeCostText->text, "600");
}

// A BadgeUpgrade without its Badge is a wiring fault: loud where assertions are on, and in a
// release build the component keeps its level-0 values.
TEST_F(BadgeContributionTest, AnUnwiredBadgeIsAWiringFaultAndKeepsItsLevelZeroValues) {
    BadgeUpgrade& shield = *menu->UpgradeOfNumber(badge_number::shieldOfDeflection);
    shield.badge = nullptr;
    shield.valueText[0]->text = "untouched";
    EXPECT_DEBUG_DEATH(menu->BadgesContributionUpdate(), "badge is not wired");
    EXPECT_FLOAT_EQ(shield.value[0], 1000000.0f);
    EXPECT_EQ(shield.valueText[0]->text, "untouched");
}

}  // namespace
}  // namespace game
