#include "game/badges/badge.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge_upgrade.h"
#include "game/widgets.h"

namespace game {

// The widgets belong to the badges screen, which is not built yet (game/unbuilt.h); until it is
// they are unset and the writes below skip them.
void Badge::VisitReferences(engine::References& refs) {
    refs.Required("lockImage", lockImage)
        .Required("levelIndicator", levelIndicator)
        .Required("levelText", levelText)
        .Required("upgradeMenu", upgradeMenu)
        .Required("upgradeButton", upgradeButton);
}

void Badge::BadgeUpdate() {
    ShowIfWired(lockImage, level <= 0);
    ShowIfWired(levelIndicator, level > 0);
    SetTextIfWired(levelText, engine::FormatNumber(level));
}

void FinishBadgePanel(const Badge& badge, engine::UIText* upgradeText) {
    SetTextIfWired(upgradeText, badge.level != 0 ? "UPGRADE" : "UNLOCK");
    ShowIfWired(badge.upgradeButton, !badge.fullyUpgraded);
}

}  // namespace game
