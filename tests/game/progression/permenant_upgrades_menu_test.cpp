/*
 * Runs a table of stored values through the upgrades screen of a whole assembled game and compares
 * the texts it shows. Each case gets a fresh memory store and game, and the store is filled after
 * the first step, when the start calls are over. The menu is then opened through the UI manager,
 * so the labels can match only if the opening itself reads the store.
 */
#include "game/progression/permenant_upgrades_menu.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

struct UpgradesCase {
    const char* what;
    std::initializer_list<std::pair<const char*, int>> stored;
    std::array<const char*, kCharacterCount> heroes;
    const char* orbOfJump;         // badge 1
    const char* stoneOfLifeBlink;  // badge 12
    const char* fourthSlot;
};

// Character 1 is open without a stored flag, while the other flags count only when they are
// exactly 1, so a stored 7 or 2 still reads as locked. Shown numbers are bounded: INT_MAX becomes
// 99+, a hero level of -4 becomes LV 0, and a badge level of INT_MIN reads as not bought.
const UpgradesCase kCases[] = {
    {"a new player",
     {},
     {"LV 1", "LOCKED", "LOCKED", "LOCKED", "LOCKED", "LOCKED"},
     "NOT BOUGHT",
     "NOT BOUGHT",
     "FOURTH BADGE SLOT: LOCKED"},
    {"some progress",
     {{"Character 1 Upgraded Level", 4},
      {"Character 3 Unlocked", 1},
      {"Character 3 Upgraded Level", 2},
      {"Orb of Jump Level", 3},
      {"Badge Slot 4 Unlocked", 1}},
     {"LV 4", "LOCKED", "LV 2", "LOCKED", "LOCKED", "LOCKED"},
     "RANK 3",
     "NOT BOUGHT",
     "FOURTH BADGE SLOT: OPEN"},
    {"damaged values",
     {{"Character 1 Upgraded Level", INT_MAX},
      {"Character 2 Unlocked", 1},
      {"Character 2 Upgraded Level", -4},
      {"Character 6 Unlocked", 7},
      {"Orb of Jump Level", INT_MIN},
      {"Stone of Life (Blink) Level", INT_MAX},
      {"Badge Slot 4 Unlocked", 2}},
     {"LV 99+", "LV 0", "LOCKED", "LOCKED", "LOCKED", "LOCKED"},
     "NOT BOUGHT",
     "RANK 99+",
     "FOURTH BADGE SLOT: LOCKED"},
};

// Read as the screen opens: the store is written after the game started.
TEST(PermenantUpgradesMenuTest, OpeningShowsHeroesBadgesAndTheFourthSlotAsStored) {
    for (const UpgradesCase& c : kCases) {
        engine::MemoryStore store;
        testing_support::AssembledGame game(store);
        auto* ui = game.Find<UIManager>("UIManager");
        auto* menu = game.Find<PermenantUpgradesMenu>("permenantUpgradesMenu");
        ASSERT_TRUE(ui && menu);
        game.Scene().Step(engine::Scene::kPhysicsStep);
        for (const auto& [key, value] : c.stored) store.SetInt(key, value);
        ui->OpenPermenantUpgradesMenu();
        EXPECT_TRUE(ui->menuOpen);
        for (std::size_t i = 0; i < kCharacterCount; ++i) {
            EXPECT_EQ(menu->heroLevelText[i]->text, c.heroes[i]) << c.what << ", hero " << i + 1;
        }
        // Badge numbers start at 1 and the labels at 0, so badge 1 is index 0 and badge 12 is
        // index 11.
        EXPECT_EQ(menu->badgeLevelText[0]->text, c.orbOfJump) << c.what;
        EXPECT_EQ(menu->badgeLevelText[11]->text, c.stoneOfLifeBlink) << c.what;
        EXPECT_EQ(menu->fourthSlotText->text, c.fourthSlot) << c.what;
    }
}

}  // namespace
}  // namespace game
