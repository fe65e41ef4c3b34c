#pragma once
// One option of the second chest panel: seven reward controls, of which it shows one. The
// option rolls its own amounts (ShuffleOption) and its controls apply their reward to the run
// and then continue it.
//
// Which reward sits at which index of `buttons` is fixed here (chest_reward); the panel shows
// entry GiveOption(i) and hides the rest.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class Screens;
class PlayerStats;

namespace chest_reward {
inline constexpr int heart = 0;
inline constexpr int greenPotion1 = 1;
inline constexpr int greenPotion2 = 2;
inline constexpr int bluePotion = 3;
inline constexpr int redPotion = 4;
inline constexpr int coin = 5;
inline constexpr int crystal = 6;
inline constexpr int count = 7;
}  // namespace chest_reward

class ChestMenuOption : public engine::Component {
public:
    // Both ends included.
    static constexpr int kHeartMin = 2, kHeartMax = 4;
    static constexpr int kCoinMin = 10, kCoinMax = 20;
    static constexpr int kCrystalMin = 2, kCrystalMax = 4;

    // Scene references.
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};

    // By chest_reward index
    engine::Required<std::array<engine::SceneObject*, chest_reward::count>> buttons{this,
                                                                                    "buttons"};

    engine::Required<engine::UIText*> heart_text1{this, "heart_text1"};
    engine::Required<engine::UIText*> heart_text2{this, "heart_text2"};
    engine::Required<engine::UIText*> greenPotion1_text2{this, "greenPotion1_text2"};
    engine::Required<engine::UIText*> greenPotion2_text2{this, "greenPotion2_text2"};
    engine::Required<engine::UIText*> bluePotion_text2{this, "bluePotion_text2"};
    engine::Required<engine::UIText*> redPotion_text2{this, "redPotion_text2"};
    engine::Required<engine::UIText*> coin_text1{this, "coin_text1"};
    engine::Required<engine::UIText*> coin_text2{this, "coin_text2"};
    engine::Required<engine::UIText*> crystal_text1{this, "crystal_text1"};
    engine::Required<engine::UIText*> crystal_text2{this, "crystal_text2"};

    int heart_num1 = 0;
    int coin_num1 = 0;
    int crystal_num1 = 0;

    // Shows reward 0..6 alone; any other number hides all seven.
    void GiveOption(int optionNum);
    void ShuffleOption();

    void HeartButton();
    void GreenPotion1Button();
    void GreenPotion2Button();
    void BluePotionButton();
    void RedPotionButton();
    void CoinButton();
    void CrystalButton();

private:
    void Continue();
};

}  // namespace game
