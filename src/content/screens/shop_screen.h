#pragma once
// The shop screen: its eighteen offer cards in four sections (free after an advertisement,
// conversions, energy packages, crystal packages) and the eighteen reward menus over them. The
// ShopMenu sits on the screen object "shopMenu"; its menus and controls are wired here, its
// other references by the scene.
#include "engine/scene/scene_object.h"

namespace engine {
class PaymentsPlatform;
}

namespace game {
class UIManager;
class ShopMenu;
}  // namespace game

namespace content {

class Art;

namespace screens {

// Without a payment platform the package cards say they are not available and take no press.
game::ShopMenu& BuildShopMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art,
                              engine::PaymentsPlatform* payments);

}  // namespace screens
}  // namespace content
