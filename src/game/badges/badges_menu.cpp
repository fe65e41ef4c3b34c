#include "game/badges/badges_menu.h"

#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "game/badges/amulet_of_true_sight.h"
#include "game/badges/badge.h"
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
#include "game/widgets.h"

namespace game {

namespace {
template <class T>
Badge* BadgeOf(const T* component) {
    REQUIRE_REF_OR(component, nullptr);
    REQUIRE_REF_OR(component->badge, nullptr);
    return component->badge;
}
}  // namespace

Badge* BadgesMenu::BadgeOfNumber(int badgeNumber) const {
    // clang-format off
    switch (badgeNumber) {
        case badge_number::orbOfJump: return BadgeOf(orbOfJump);
        case badge_number::orbOfBlink: return BadgeOf(orbOfBlink);
        case badge_number::orbOfHealth: return BadgeOf(orbOfHealth);
        case badge_number::bootsOfWarrior: return BadgeOf(bootsOfWarrior);
        case badge_number::amuletOfTrueSight: return BadgeOf(amuletOfTrueSight);
        case badge_number::shieldOfDeflection: return BadgeOf(shieldOfDeflection);
        case badge_number::shieldOfEvasion: return BadgeOf(shieldOfEvasion);
        case badge_number::shieldOfReduction: return BadgeOf(shieldOfReduction);
        case badge_number::healerDustOfBlink: return BadgeOf(healerDustOfBlink);
        case badge_number::stoneOfLife1: return BadgeOf(stoneOfLife1);
        case badge_number::stoneOfLife2: return BadgeOf(stoneOfLife2);
        case badge_number::stoneOfLife3: return BadgeOf(stoneOfLife3);
        default: return nullptr;
    }
    // clang-format on
}

void BadgesMenu::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("levelUpSound", levelUpSound)
        .Required("orbOfJump", orbOfJump)
        .Required("orbOfBlink", orbOfBlink)
        .Required("orbOfHealth", orbOfHealth)
        .Required("bootsOfWarrior", bootsOfWarrior)
        .Required("amuletOfTrueSight", amuletOfTrueSight)
        .Required("shieldOfDeflection", shieldOfDeflection)
        .Required("shieldOfEvasion", shieldOfEvasion)
        .Required("shieldOfReduction", shieldOfReduction)
        .Required("healerDustOfBlink", healerDustOfBlink)
        .Required("stoneOfLife1", stoneOfLife1)
        .Required("stoneOfLife2", stoneOfLife2)
        .Required("stoneOfLife3", stoneOfLife3)
        .Required("shieldOfDeflectionBar", shieldOfDeflectionBar)
        .Required("badgeEquip", badgeEquip);
}

bool BadgesMenu::IsEquipped(int badgeNumber) const {
    const Badge* badge = BadgeOfNumber(badgeNumber);
    return badge && badge->equipped;
}

void BadgesMenu::Start() {
    BadgesMenuStart();
    BadgesMenuUpdate();
    BadgesContributionUpdate();
}

// Listed in game/unbuilt.h until the slots exist.
void BadgesMenu::UnlockBadgeSlot4() {}
void BadgesMenu::LockBadgeSlot4() {}

void BadgesMenu::BadgesMenuStart() { selectedBadgeSlot = 0; }

void BadgesMenu::BadgesMenuUpdate() {
    for (int n = 1; n <= badge_number::count; ++n) {
        // A missing badge has been reported by BadgeOfNumber.
        if (Badge* badge = BadgeOfNumber(n)) badge->BadgeUpdate();
    }
    Show(shieldOfDeflectionBar, IsEquipped(badge_number::shieldOfDeflection));
}

void BadgesMenu::BadgesContributionUpdate() {
    REQUIRE_REF(orbOfJump);
    orbOfJump->OrbOfJumpLevelContribution();
    REQUIRE_REF(orbOfBlink);
    orbOfBlink->OrbOfBlinkLevelContribution();
    REQUIRE_REF(orbOfHealth);
    orbOfHealth->OrbOfHealthLevelContribution();
    REQUIRE_REF(bootsOfWarrior);
    bootsOfWarrior->BootsOfWarriorLevelContribution();
    REQUIRE_REF(amuletOfTrueSight);
    amuletOfTrueSight->AmuletOfTrueSightLevelContribution();
    REQUIRE_REF(shieldOfDeflection);
    shieldOfDeflection->ShieldOfDeflectionLevelContribution();
    REQUIRE_REF(shieldOfEvasion);
    shieldOfEvasion->ShieldOfEvasionLevelContribution();
    REQUIRE_REF(shieldOfReduction);
    shieldOfReduction->ShieldOfReductionLevelContribution();
    REQUIRE_REF(healerDustOfBlink);
    healerDustOfBlink->HealerDustOfBlinkLevelContribution();
    REQUIRE_REF(stoneOfLife1);
    stoneOfLife1->StoneOfLife1LevelContribution();
    REQUIRE_REF(stoneOfLife2);
    stoneOfLife2->StoneOfLife2LevelContribution();
    REQUIRE_REF(stoneOfLife3);
    stoneOfLife3->StoneOfLife3LevelContribution();
}

}  // namespace game
