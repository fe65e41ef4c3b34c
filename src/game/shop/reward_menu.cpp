/*
 * Closing a reward menu only deactivates its object; no balance is touched.
 */
#include "game/shop/reward_menu.h"

#include "engine/scene/scene_object.h"

namespace game {

void RewardMenu::CloseRewardMenu() { Object().SetActive(false); }

}  // namespace game
