#pragma once
// The badges menu as far as a run reads it: the twelve badge objects, by the components they
// carry (each refers to its Badge), and the contribution refresh. The slots, the panels and the
// menu's controls come with the badges screen.
#include <array>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class SaveManager;
class CurrencyManager;
class UIManager;
class Badge;
class OrbOfJump;
class OrbOfBlink;
class OrbOfHealth;
class BootsOfWarrior;
class AmuletOfTrueSight;
class ShieldOfDeflection;
class ShieldOfEvasion;
class ShieldOfReduction;
class HealerDustOfBlink;
class StoneOfLife1;
class StoneOfLife2;
class StoneOfLife3;

class BadgesMenu : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    engine::AudioSource* levelUpSound = nullptr;

    int selectedBadgeSlot = 0;  // the slot waiting for a badge, 0 for none

    // The twelve badge objects, in number order.
    OrbOfJump* orbOfJump = nullptr;
    OrbOfBlink* orbOfBlink = nullptr;
    OrbOfHealth* orbOfHealth = nullptr;
    BootsOfWarrior* bootsOfWarrior = nullptr;
    AmuletOfTrueSight* amuletOfTrueSight = nullptr;
    ShieldOfDeflection* shieldOfDeflection = nullptr;
    ShieldOfEvasion* shieldOfEvasion = nullptr;
    ShieldOfReduction* shieldOfReduction = nullptr;
    HealerDustOfBlink* healerDustOfBlink = nullptr;
    StoneOfLife1* stoneOfLife1 = nullptr;
    StoneOfLife2* stoneOfLife2 = nullptr;
    StoneOfLife3* stoneOfLife3 = nullptr;

    engine::SceneObject* shieldOfDeflectionBar = nullptr;  // the run's shield bar
    engine::AudioSource* badgeEquip = nullptr;

    // The Badge of badge number 1..12, null for any other number. An unwired badge object (or
    // one without its Badge) is a wiring fault, loud as REQUIRE_REF is, and reads as null.
    Badge* BadgeOfNumber(int badgeNumber) const;
    // Whether badge number 1..12 is carried; false for any other number.
    bool IsEquipped(int badgeNumber) const;

    void VisitReferences(engine::References& refs) override;
    void Start() override;

    // The character menu's grant and withdrawal of the fourth slot. The slots come with the
    // badges screen; until then both do nothing (game/unbuilt.h).
    void UnlockBadgeSlot4();
    void LockBadgeSlot4();

    // Clears the pending slot (the slots are rebound here once they exist).
    void BadgesMenuStart();
    // The refresh: badge widgets, then the shield bar shown exactly while the Shield of
    // Deflection is carried.
    void BadgesMenuUpdate();
    // Every badge recomputes its contribution from its level, in number order, carried or not.
    void BadgesContributionUpdate();
};

}  // namespace game
