#pragma once
// Every screen of the game on the game canvas, wired into the UI manager and into the managers
// and hero parts that show on them: the main menu (with its music and, behind --debug-menu, the
// debug panel), the HUD and the move buttons, the run's menus, the chest and character screens,
// the main menu's sub-screens, the shop, the not-enough menus and the loading screen, and the
// shop's and the advertisements' objects (shop_and_ads.h). Screens later in
// the build order draw over earlier ones.
//
// Menu buttons also play the button click; the move buttons do not.
#include "engine/scene/scene_object.h"

namespace engine {
class AdsSdk;
class PaymentsPlatform;
}  // namespace engine

namespace game {
class DailyBoard;
class UIManager;
}  // namespace game

namespace content {

class Art;
class SoundBank;
struct Hero;
struct Managers;

struct ScreenSetup {
    engine::SceneObject* canvas = nullptr;
    game::UIManager* ui = nullptr;
    const Art* art = nullptr;
    const SoundBank* sounds = nullptr;
    const Managers* managers = nullptr;
    const Hero* hero = nullptr;
    engine::AdsSdk* ads = nullptr;
    engine::PaymentsPlatform* payments = nullptr;  // null: no payment platform
    bool debugMenu = false;
    game::DailyBoard* board = nullptr;  // null: no leaderboard service
};

void BuildScreens(const ScreenSetup& setup);

}  // namespace content
