#pragma once
// The three choices of the chest menu. Every opening (CreateOptions) deals the three reward
// kinds to the three choices in a fresh random order, shows each choice's control of its kind
// and fills the texts with the run's current maximum health and coins. The menu's choice
// handlers read the kinds back (Option) and apply the reward.
//
// Kind 1 raises the maximum health, 2 the maximum jump count, 3 gives 10 coins; a value outside
// 1..3 counts as kind 1, both here and where the reward is applied.
#include <array>
#include <cstddef>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class PlayerStats;

namespace chest_kind {
inline constexpr int increaseMaxHealth = 1;
inline constexpr int increaseJumpCount = 2;
inline constexpr int gainSilverCoin = 3;
inline constexpr int count = 3;
}  // namespace chest_kind

inline constexpr int kChestChoiceCount = 3;

// One choice's widgets: option1_IncreaseMaxHealthButton, option1_IncreaseJumpCountButton,
// option1_GainSilverCoinButton, option1_CurrentMaxHealthText, option1_CurrentSilverCoinText,
// and the same for choices 2 and 3.
struct ChestChoiceWidgets : engine::ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    engine::Required<engine::SceneObject*> IncreaseMaxHealthButton{this, "IncreaseMaxHealthButton"};
    engine::Required<engine::SceneObject*> IncreaseJumpCountButton{this, "IncreaseJumpCountButton"};
    engine::Required<engine::SceneObject*> GainSilverCoinButton{this, "GainSilverCoinButton"};
    engine::Required<engine::UIText*> CurrentMaxHealthText{this, "CurrentMaxHealthText"};
    engine::Required<engine::UIText*> CurrentSilverCoinText{this, "CurrentSilverCoinText"};

    // The control of a kind; any value but 2 and 3 gives the max-health control.
    engine::SceneObject* ControlOf(int kind) const;
};

class ChestMenuOptions : public engine::Component {
public:
    // Scene references.
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};

    std::array<int, kChestChoiceCount> option{};  // option1 … option3: the kind of each choice
    std::array<ChestChoiceWidgets, kChestChoiceCount> choice =
        engine::Groups<ChestChoiceWidgets, kChestChoiceCount>(
            this, [](std::size_t i) { return "option" + std::to_string(i + 1) + "_"; });

    // The kind of choice 1..3; 0 (read as kind 1) for any other number.
    int Option(int choiceNumber) const;

    void CreateOptions();
    void RandomizeOptions();
    void DeactivateButtons();
    void UpdateTexts();
};

}  // namespace game
