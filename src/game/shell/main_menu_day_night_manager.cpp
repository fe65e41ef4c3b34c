#include "game/shell/main_menu_day_night_manager.h"

#include "engine/scene/references.h"
#include "engine/ui/ui_image.h"

namespace game {

void MainMenuDayNightManager::DayTime() { Apply(true); }
void MainMenuDayNightManager::NightTime() { Apply(false); }

void MainMenuDayNightManager::TimeChange() {
    if (day) {
        NightTime();
    } else {
        DayTime();
    }
}

void MainMenuDayNightManager::Apply(bool dayLook) {
    for (std::size_t i = 0; i < kLandscapeImageCount; ++i) {
        engine::UIImage* image = images[i];
        REQUIRE_REF(image);
        image->color = dayLook ? kDayNightTints[i].day : kDayNightTints[i].night;
    }
    REQUIRE_REF(lightGlow);
    REQUIRE_REF(dayImage);
    REQUIRE_REF(nightImage);
    lightGlow->SetEnabled(!dayLook);
    dayImage->SetEnabled(!dayLook);
    nightImage->SetEnabled(dayLook);
    // Noted after the widgets are set, so TimeChange goes by the look last applied in full.
    day = dayLook;
}

}  // namespace game
