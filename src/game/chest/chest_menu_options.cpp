#include "game/chest/chest_menu_options.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"
#include "game/widgets.h"

namespace game {

engine::SceneObject* ChestChoiceWidgets::ControlOf(int kind) const {
    switch (kind) {
        case chest_kind::gainSilverCoin:
            return GainSilverCoinButton;
        case chest_kind::increaseJumpCount:
            return IncreaseJumpCountButton;
        default:
            return IncreaseMaxHealthButton;
    }
}

// Converts the 1-based choice number to an index, so choice 3 reads option[2]. The check comes
// first because 0 or 4 would index outside the array.
int ChestMenuOptions::Option(int choiceNumber) const {
    if (choiceNumber < 1 || choiceNumber > kChestChoiceCount) return 0;
    return option[static_cast<std::size_t>(choiceNumber - 1)];
}

void ChestMenuOptions::CreateOptions() {
    RandomizeOptions();
    // Hiding has to come before the loop below. Without it, a choice that changes kind would keep
    // its old control beside the new one; after it, the new controls would vanish.
    DeactivateButtons();
    UpdateTexts();
    for (std::size_t i = 0; i < kChestChoiceCount; ++i) Show(choice[i].ControlOf(option[i]), true);
}

// Each later choice is drawn again until it differs from the earlier ones: every one of the six
// orders is equally likely, and a draw that repeats is replaced by a fresh one (on average
// 1.5 draws for the second choice and 3 for the third).
void ChestMenuOptions::RandomizeOptions() {
    engine::Random& random = GetScene().Random().gameplay;
    option = {0, 0, 0};
    // The upper end is excluded, so this gives 1, 2 or 3.
    option[0] = random.Range(1, chest_kind::count + 1);
    do {
        option[1] = random.Range(1, chest_kind::count + 1);
    } while (option[1] == option[0]);
    // With three kinds for three choices only one value can end this loop: after 2 and 3 it draws
    // until it gets 1. Fewer kinds than choices would make it run forever.
    do {
        option[2] = random.Range(1, chest_kind::count + 1);
    } while (option[2] == option[1] || option[2] == option[0]);
}

void ChestMenuOptions::DeactivateButtons() {
    for (const ChestChoiceWidgets& widgets : choice) {
        Show(widgets.IncreaseMaxHealthButton, false);
        Show(widgets.IncreaseJumpCountButton, false);
        Show(widgets.GainSilverCoinButton, false);
    }
}

// The stats belong to the player, not to a choice, so all three choices get the same two numbers.
// They are read at each opening and are not updated in between.
void ChestMenuOptions::UpdateTexts() {
    REQUIRE_REF(playerStats);
    for (const ChestChoiceWidgets& widgets : choice) {
        SetText(widgets.CurrentMaxHealthText, engine::FormatNumber(playerStats->maxHealth));
    }
    for (const ChestChoiceWidgets& widgets : choice) {
        SetText(widgets.CurrentSilverCoinText, engine::FormatAmount(playerStats->coin));
    }
}

}  // namespace game
