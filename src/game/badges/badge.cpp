#include "game/badges/badge.h"

#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/widgets.h"

namespace game {

void Badge::BadgeUpdate() {
    // The two conditions are opposites, so one picture shows at a time; a negative level counts as
    // not bought.
    Show(lockImage, level <= 0);
    Show(levelIndicator, level > 0);
    SetText(levelText, engine::FormatLevel(level));
}

}  // namespace game
