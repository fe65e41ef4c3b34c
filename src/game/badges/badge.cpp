#include "game/badges/badge.h"

#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void Badge::BadgeUpdate() {
    if (lockImage) lockImage->SetActive(level <= 0);
    if (levelIndicator) levelIndicator->SetActive(level > 0);
    if (levelText) levelText->text = engine::FormatNumber(level);
}

void FinishBadgePanel(const Badge& badge, engine::UIText* upgradeText) {
    if (upgradeText) upgradeText->text = badge.level != 0 ? "UPGRADE" : "UNLOCK";
    if (badge.upgradeButton) badge.upgradeButton->SetActive(!badge.fullyUpgraded);
}

}  // namespace game
