#include "game/chest/chest_menu.h"

#include "engine/input/input.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/chest/chest_menu_option.h"
#include "game/widgets.h"

namespace game {

void ChestMenu::FrameTick(float) {
    if (GetScene().GetInput().KeyDown(engine::Key::B)) ShuffleOptions();
}

// A pick that repeats an earlier one is drawn again, so the three differ.
void ChestMenu::ShuffleOptions() {
    engine::Random& random = GetScene().Random().gameplay;
    const int first = random.Range(0, chest_reward::count);
    int second = 0;
    do {
        second = random.Range(0, chest_reward::count);
    } while (second == first);
    int third = 0;
    do {
        third = random.Range(0, chest_reward::count);
    } while (third == second || third == first);
    const std::array<int, 3> picks{first, second, third};
    for (std::size_t i = 0; i < option.size(); ++i) {
        REQUIRE_REF(option[i]);
        option[i]->GiveOption(picks[i]);
    }
}

void ChestMenu::DealOnOpening() {
    // Range leaves out its upper end: the draw is 0 to 3, and only 0 shows this panel.
    const bool shown = GetScene().Random().gameplay.Range(0, kOneChestIn) == 0;
    Show(threeChoicePanel, !shown);
    Object().SetActive(shown);
    if (!shown) return;
    for (ChestMenuOption* each : option) {
        REQUIRE_REF(each);
        each->ShuffleOption();
    }
    // Must come after the loop: each ShuffleOption also picks a reward by itself, and those
    // independent picks can coincide.
    ShuffleOptions();
}

}  // namespace game
