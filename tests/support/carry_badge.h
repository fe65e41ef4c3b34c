#pragma once
// Carries a badge the way the game does: in a slot of the badges menu, which every refresh and
// run start reads. Carry puts badge `number` into the first empty slot (unlocking it) and marks
// it equipped at once; Carry(..., false) takes it out of its slot.
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badges_menu.h"

namespace testing_support {

inline void Carry(game::BadgesMenu& menu, int number, bool carried = true) {
    game::Badge* badge = menu.BadgeOfNumber(number);
    if (!badge) return;
    for (game::BadgeSlot* slot : menu.badgeSlot) {
        if (slot->badgeNumber == number) {
            slot->badgeNumber = game::badge_number::none;
            slot->badge = nullptr;
        }
    }
    if (carried) {
        for (game::BadgeSlot* slot : menu.badgeSlot) {
            if (slot->badgeNumber != game::badge_number::none) continue;
            slot->unlocked = true;
            slot->badgeNumber = number;
            slot->badge = badge;
            break;
        }
    }
    badge->equipped = carried;
}

}  // namespace testing_support
