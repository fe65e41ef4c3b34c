#pragma once
// On a reward menu of the shop: hides it.
#include "engine/scene/component.h"

namespace game {

class RewardMenu : public engine::Component {
public:
    void CloseRewardMenu();
};

}  // namespace game
