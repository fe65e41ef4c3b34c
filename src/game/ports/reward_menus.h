#pragma once
// What the advertising controller asks of the shop: a watched rewarded advertisement opens the
// reward menu the player asked for. The shop implements it; the controller holds only this.
namespace game {

class RewardMenus {
public:
    virtual void OpenSelectedRewardMenu() = 0;

protected:
    ~RewardMenus() = default;
};

}  // namespace game
