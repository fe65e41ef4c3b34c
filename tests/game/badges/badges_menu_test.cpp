#include "engine/scene/scene_object.h"
#include "game/badges/badge_fixture.h"

namespace game {
namespace {

using testing::BadgeSceneTest;

class BadgesMenuTest : public BadgeSceneTest {};

TEST_F(BadgesMenuTest, BadgesAreFoundByTheirNumbers) {
    for (int n = 1; n <= badge_number::count; ++n) {
        ASSERT_NE(menu->BadgeOfNumber(n), nullptr);
        EXPECT_EQ(menu->BadgeOfNumber(n)->badgeNumber, n);
    }
    for (int n : {badge_number::none, -1, 13}) {
        EXPECT_EQ(menu->BadgeOfNumber(n), nullptr) << n;
        EXPECT_FALSE(menu->IsEquipped(n)) << n;
    }
    // An unwired badge object is a wiring fault, loud where assertions are on.
    menu->stoneOfLife3 = nullptr;
    EXPECT_DEBUG_DEATH(menu->BadgeOfNumber(badge_number::stoneOfLife3), "not wired");
}

TEST_F(BadgesMenuTest, RefreshShowsTheShieldBarExactlyWhileTheShieldIsCarried) {
    engine::SceneObject& bar = *menu->shieldOfDeflectionBar;
    Rig(badge_number::shieldOfDeflection).badge->equipped = true;
    menu->BadgesMenuUpdate();
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_TRUE(menu->IsEquipped(badge_number::shieldOfDeflection));
    Rig(badge_number::shieldOfDeflection).badge->equipped = false;
    Rig(badge_number::shieldOfEvasion).badge->equipped = true;
    menu->BadgesMenuUpdate();
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(BadgesMenuTest, BadgeWidgetShowsLockUntilBoughtAndThenTheLevel) {
    Badge& badge = *Rig(badge_number::orbOfHealth).badge;
    engine::SceneObject& lock = scene->CreateObject("Lock");
    engine::SceneObject& indicator = scene->CreateObject("Level Indicator");
    auto& text = scene->CreateObject("Level Text").Add<engine::UIText>();
    badge.lockImage = &lock;
    badge.levelIndicator = &indicator;
    badge.levelText = &text;
    struct Case {
        int level;
        bool locked;
        const char* text;
    };
    for (const Case& c : {Case{0, true, "0"}, Case{-2, true, "-2"}, Case{3, false, "3"}}) {
        badge.level = c.level;
        menu->BadgesMenuUpdate();
        EXPECT_EQ(lock.ActiveSelf(), c.locked) << c.level;
        EXPECT_EQ(indicator.ActiveSelf(), !c.locked) << c.level;
        EXPECT_EQ(text.text, c.text);
    }
}

TEST_F(BadgesMenuTest, StartClearsThePendingSlot) {
    menu->selectedBadgeSlot = 3;
    menu->BadgesMenuStart();
    EXPECT_EQ(menu->selectedBadgeSlot, 0);
}

}  // namespace
}  // namespace game
