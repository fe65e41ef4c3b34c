#pragma once
// The main menu's landscape with its day/night manager, the toggle that switches it, and the
// button of the daily free energy (also used by the not-enough-energy menu).
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace game {
class MainMenuDayNightManager;
}

namespace content {

class Art;

namespace screens {

// The landscape at the back of `menu`: build it before anything else on the menu.
game::MainMenuDayNightManager& BuildMainMenuLandscape(engine::SceneObject& menu, const Art& art);
// The toggle "DayNightButton" with the manager's two icons.
void BuildDayNightToggle(engine::SceneObject& menu, game::MainMenuDayNightManager& manager,
                         const Art& art);

struct FreeEnergyWidgets {
    engine::UIButton* button = nullptr;
    engine::UIText* status = nullptr;
};
// A free energy button named `name` with its bottom-left corner at (x, y); its status text is
// named `name` + "Status". The button's press is bound by whoever owns the refill.
FreeEnergyWidgets BuildFreeEnergyOffer(engine::SceneObject& parent, const std::string& name,
                                       float x, float y, const Art& art);

}  // namespace screens
}  // namespace content
