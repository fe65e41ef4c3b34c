/*
 * Wires up the assembled game so that badge tests can read a component's output directly. The
 * constructor walks badge numbers 1 to 12, and for each one AddBadge takes the component the menu
 * already holds, swaps in fresh panel widgets and records them in a BadgeRig. Value and Second
 * then add the contribution texts and readers, and they need AddBadge to have run first for the
 * same number, because they find the badge's object through the rig. A test works through the menu
 * or a component and checks the result through Rig.
 */
#pragma once
// The twelve badges of the assembled game (content::BuildScene, seed 7): one object per badge
// with its Badge and its badge component, wired into the badges menu and the badges screen. The
// fixture gives each badge component fresh panel texts of its own, so that a test reads exactly
// what the component wrote.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/badges/amulet_of_true_sight.h"
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badges_menu.h"
#include "game/badges/boots_of_warrior.h"
#include "game/badges/healer_dust_of_blink.h"
#include "game/badges/orb_of_blink.h"
#include "game/badges/orb_of_health.h"
#include "game/badges/orb_of_jump.h"
#include "game/badges/shield_of_deflection.h"
#include "game/badges/shield_of_evasion.h"
#include "game/badges/shield_of_reduction.h"
#include "game/badges/stone_of_life_1.h"
#include "game/badges/stone_of_life_2.h"
#include "game/badges/stone_of_life_3.h"
#include "support/assembled_game.h"

namespace game::testing {

// These are borrowed pointers to objects that live in the scene. Badges 4 and 5 get no
// contribution, so their valueText stays null and their value reader stays empty; calling an empty
// std::function throws. The second pair is filled for badges 11 and 12 only.
struct BadgeRig {
    Badge* badge = nullptr;
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* valueText = nullptr;   // the first contribution text, if any
    engine::UIText* secondText = nullptr;  // the stones' second contribution text
    engine::SceneObject* upgradeButton = nullptr;
    std::function<float()> value;   // the first contribution, if any
    std::function<float()> second;  // the stones' second contribution
};

class BadgeSceneTest : public ::testing::Test {
protected:
    BadgeSceneTest() {
        using B = BadgesMenu;
        auto& jump = AddBadge<OrbOfJump>(1, &B::orbOfJump);
        // The reader captures the component by reference, so each call returns the current count
        // and not the one at construction. The cast lets integer counts share the float reader
        // type.
        Value(1, jump.extraJumpCountText, [&jump] { return float(jump.extraJumpCount); });
        auto& blink = AddBadge<OrbOfBlink>(2, &B::orbOfBlink);
        Value(2, blink.blinkCooldownContributionText,
              [&blink] { return blink.blinkCooldownContribution; });
        auto& health = AddBadge<OrbOfHealth>(3, &B::orbOfHealth);
        Value(3, health.healthContributionText, [&health] { return health.healthContribution; });
        AddBadge<BootsOfWarrior>(4, &B::bootsOfWarrior);
        AddBadge<AmuletOfTrueSight>(5, &B::amuletOfTrueSight);
        auto& deflection = AddBadge<ShieldOfDeflection>(6, &B::shieldOfDeflection);
        Value(6, deflection.shieldOfDeflectionCooldownText,
              [&deflection] { return deflection.shieldOfDeflectionCooldown; });
        auto& evasion = AddBadge<ShieldOfEvasion>(7, &B::shieldOfEvasion);
        Value(7, evasion.evasionChanceText, [&evasion] { return evasion.evasionChance; });
        auto& reduction = AddBadge<ShieldOfReduction>(8, &B::shieldOfReduction);
        Value(8, reduction.reductionPercentageText,
              [&reduction] { return reduction.reductionPercentage; });
        auto& dust = AddBadge<HealerDustOfBlink>(9, &B::healerDustOfBlink);
        Value(9, dust.healerDustOfBlinkContributionText,
              [&dust] { return dust.healerDustOfBlinkContribution; });
        auto& stone1 = AddBadge<StoneOfLife1>(10, &B::stoneOfLife1);
        Value(10, stone1.healthContributionText, [&stone1] { return stone1.healthContribution; });
        auto& stone2 = AddBadge<StoneOfLife2>(11, &B::stoneOfLife2);
        Value(11, stone2.healthContributionText, [&stone2] { return stone2.healthContribution; });
        Second(11, stone2.jumpContributionText,
               [&stone2] { return float(stone2.jumpContribution); });
        auto& stone3 = AddBadge<StoneOfLife3>(12, &B::stoneOfLife3);
        Value(12, stone3.healthContributionText, [&stone3] { return stone3.healthContribution; });
        Second(12, stone3.blinkContributionText, [&stone3] { return stone3.blinkContribution; });
    }

    // Badge numbers start at 1 and the array at 0, so Rig(12) is rigs[11]. The index is not
    // checked: the number must be 1 to 12.
    BadgeRig& Rig(int badgeNumber) { return rigs[static_cast<std::size_t>(badgeNumber - 1)]; }

    // Declaration order matters from here on: the game is built over the store, the scene and menu
    // are looked up in the game, and all of them are ready before the constructor body uses them.
    // Destruction runs in reverse, so the store outlives the game.
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    engine::Scene* scene = &assembled.Scene();
    BadgesMenu* menu = assembled.Find<BadgesMenu>("badgesMenuLogic");
    std::array<BadgeRig, 12> rigs;

private:
    engine::UIText* Text(engine::SceneObject& parent, const char* name) {
        return &scene->CreateObject(name, &parent).Add<engine::UIText>();
    }

    // The scene's badge of `number`, given the panel widgets of the badges screen.
    template <class T>
    T& AddBadge(int number, T* BadgesMenu::*field) {
        // The member pointer picks the component the scene has already wired into the menu, so the
        // tests exercise that instance and not a copy. The menu field must not be null here.
        T& component = *(menu->*field);
        engine::SceneObject& object = component.Object();
        BadgeRig& rig = Rig(number);
        rig.badge = component.badge;
        rig.upgradeButton = &scene->CreateObject("Upgrade Button", &object);
        rig.badge->upgradeButton = rig.upgradeButton;
        // The rig and the component end up with the same text object, so whatever the component
        // writes shows up in the rig.
        rig.upgradeText = component.upgradeText = Text(object, "Upgrade Text");
        rig.upgradeCostText = component.upgradeCostText = Text(object, "Upgrade Cost Text");
        return component;
    }

    // The field is taken as a reference to the component's own pointer, so the assignment
    // redirects the component to the new text as well as filling the rig.
    void Value(int number, engine::UIText*& field, std::function<float()> read) {
        Rig(number).valueText = field = Text(Rig(number).badge->Object(), "Contribution Text");
        Rig(number).value = std::move(read);
    }
    void Second(int number, engine::UIText*& field, std::function<float()> read) {
        Rig(number).secondText = field =
            Text(Rig(number).badge->Object(), "Second Contribution Text");
        Rig(number).second = std::move(read);
    }
};

}  // namespace game::testing
