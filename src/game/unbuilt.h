#pragma once
// The parts of the game not built yet, in one place.
//
// kUnbuiltReferences: the scene references that stand for those parts, as "Component.field".
// The assembled scene leaves exactly these unset; the reference test fails when one of them is
// wired (the part has landed: take it off this list) or when any other required one is not.
// Code that reaches one guards it with a plain `if` (or an IfWired helper of game/widgets.h)
// and a comment naming this list.
//
// kUnbuiltOperations: the operations that other code already calls but whose part is not built,
// as "Component.Operation". Each has the smallest honest body (it does nothing, and says so
// beside its definition) so that its callers are direct calls and a missing operation fails the
// build. When the part lands, the operation gets its real body and leaves this list.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 43> kUnbuiltReferences{{
    // The achievements screen.
    "SaveManager.achievementsMenu",
    // The badges screen: the slots' equip sound, each badge's widgets and upgrade panel.
    "BadgesMenu.badgeEquip",
    "AmuletOfTrueSight.upgradeCostText",
    "AmuletOfTrueSight.upgradeText",
    "Badge.levelIndicator",
    "Badge.levelText",
    "Badge.lockImage",
    "Badge.upgradeButton",
    "Badge.upgradeMenu",
    "BootsOfWarrior.upgradeCostText",
    "BootsOfWarrior.upgradeText",
    "HealerDustOfBlink.healerDustOfBlinkContributionText",
    "HealerDustOfBlink.upgradeCostText",
    "HealerDustOfBlink.upgradeText",
    "OrbOfBlink.blinkCooldownContributionText",
    "OrbOfBlink.upgradeCostText",
    "OrbOfBlink.upgradeText",
    "OrbOfHealth.healthContributionText",
    "OrbOfHealth.upgradeCostText",
    "OrbOfHealth.upgradeText",
    "OrbOfJump.extraJumpCountText",
    "OrbOfJump.upgradeCostText",
    "OrbOfJump.upgradeText",
    "ShieldOfDeflection.shieldOfDeflectionCooldownText",
    "ShieldOfDeflection.upgradeCostText",
    "ShieldOfDeflection.upgradeText",
    "ShieldOfEvasion.evasionChanceText",
    "ShieldOfEvasion.upgradeCostText",
    "ShieldOfEvasion.upgradeText",
    "ShieldOfReduction.reductionPercentageText",
    "ShieldOfReduction.upgradeCostText",
    "ShieldOfReduction.upgradeText",
    "StoneOfLife1.healthContributionText",
    "StoneOfLife1.upgradeCostText",
    "StoneOfLife1.upgradeText",
    "StoneOfLife2.healthContributionText",
    "StoneOfLife2.jumpContributionText",
    "StoneOfLife2.upgradeCostText",
    "StoneOfLife2.upgradeText",
    "StoneOfLife3.blinkContributionText",
    "StoneOfLife3.healthContributionText",
    "StoneOfLife3.upgradeCostText",
    "StoneOfLife3.upgradeText",
}};

inline constexpr std::array<std::string_view, 3> kUnbuiltOperations{{
    "BadgesMenu.UnlockBadgeSlot4",  // the badge slots (badges screen)
    "BadgesMenu.LockBadgeSlot4",    // the badge slots (badges screen)
    "StoryMenu.UpdateStoryMenu",    // the story screen's refresh
}};

}  // namespace game
