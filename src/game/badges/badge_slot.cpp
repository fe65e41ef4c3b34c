#include "game/badges/badge_slot.h"

#include "engine/scene/references.h"
#include "game/widgets.h"

namespace game {

// `badge` is the slot's state, not a wire: the badges menu binds it, and an empty slot has none.
void BadgeSlot::VisitReferences(engine::References& refs) {
    refs.Optional("badge", badge)
        .Required("image", image)
        .Required("lockImage", lockImage)
        .Required("emptyLabel", emptyLabel);
}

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
