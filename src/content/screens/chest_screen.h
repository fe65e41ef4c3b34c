#pragma once
// The chest menu screen: a title and three stacked choice buttons ("ChestOption1Button" …
// "ChestOption3Button"). Each button holds one control per reward kind, of which
// ChestMenuOptions shows one at every opening: "option1_IncreaseMaxHealthButton" (the flame
// diamond picture "chestOption1FlameDiamondImage", "+1 MAX HEALTH" and the current maximum
// health "option1_CurrentMaxHealthText"), "option1_IncreaseJumpCountButton" (the green diamond
// picture "chestOption1GreenDiamondImage", "+1 MAX JUMPS") and "option1_GainSilverCoinButton"
// (the silver coin picture "chestOption1SilverCoinImage", "+10 COINS" and the run's coins
// "option1_CurrentSilverCoinText"); the same for choices 2 and 3.
#include <array>
#include <functional>

#include "engine/scene/scene_object.h"
#include "game/chest/chest_menu_options.h"

namespace content {

class Art;

struct ChestScreen {
    engine::SceneObject* panel = nullptr;
    // On the parent, as the UI manager expects it on the chest menu object. Still to wire:
    // playerStats.
    game::ChestMenuOptions* options = nullptr;
    std::array<engine::SceneObject*, game::kChestChoiceCount>
        optionButton{};  // ChestOption1Button …
    // The nine pictures by choice, then kind − 1 (flame diamond, green diamond, silver coin):
    // chestOption1FlameDiamondImage … chestOption3SilverCoinImage.
    std::array<std::array<engine::SceneObject*, game::chest_kind::count>, game::kChestChoiceCount>
        picture{};
};

// Builds the screen under `parent` (the chest menu object the UI manager shows and hides), adds
// ChestMenuOptions to `parent` and wires its nine controls and six texts. Choice button i calls
// onChoice[i] (the UI manager's ChestOption1Button … ChestOption3Button).
ChestScreen BuildChestScreen(engine::SceneObject& parent, const Art& art,
                             std::array<std::function<void()>, game::kChestChoiceCount> onChoice);

}  // namespace content
