#include "game/badges/badge_slot.h"

#include "game/widgets.h"

namespace game {

void BadgeSlot::BadgeImagesOff() {
    for (engine::SceneObject* picture : image) Show(picture, false);
}

void BadgeSlot::BadgeSlotUpdate() {
    Show(lockImage, !unlocked);
    BadgeImagesOff();
    const bool holdsOne = badgeNumber >= 1 && badgeNumber <= badge_number::count;
    if (holdsOne) Show(image[static_cast<std::size_t>(badgeNumber - 1)], true);
    Show(emptyLabel, unlocked && !holdsOne);
}

}  // namespace game
