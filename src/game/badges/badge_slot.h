#pragma once
// One equip slot of the badges screen, or one of the pause menu's read-only copies: whether it
// can hold a badge, the number of the badge it holds (the stored form) and the badge object that
// number binds to, and its pictures.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"

namespace engine {
class SceneObject;
}

namespace game {

class BadgeSlot : public engine::Component {
public:
    bool unlocked = false;
    // The slot's state, not a wire: bound from badgeNumber by the badges menu; none when empty.
    engine::Optional<Badge*> badge{this, "badge"};
    int badgeNumber = badge_number::none;
    // orbOfJumpImage … stoneOfLifeBlinkImage, by badge number − 1.
    engine::Required<std::array<engine::SceneObject*, badge_number::count>> image{this, "image"};
    engine::Required<engine::SceneObject*> lockImage{this, "lockImage"};
    // Says that an unlocked slot carries nothing, where a black face alone would say nothing.
    engine::Required<engine::SceneObject*> emptyLabel{this, "emptyLabel"};

    void EarlyStart() override { BadgeSlotUpdate(); }
    // The lock while locked, the picture of the badge it holds, or else the word that it is
    // empty.
    void BadgeSlotUpdate();
    void BadgeImagesOff();
};

}  // namespace game
