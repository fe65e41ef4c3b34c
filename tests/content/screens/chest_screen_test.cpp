/*
 * A chest menu is built on a bare canvas, without the rest of the game, and given a player whose
 * values it displays. The first test draws the options repeatedly and checks that the three
 * choices show three different kinds of reward each time. The second taps the choice buttons and
 * reads from a shared string which handlers ran and in what order.
 */
#include "content/screens/chest_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "content/art/art.h"
#include "engine/render/sprite.h"
#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"

namespace content {
namespace {

class ChestScreenTest : public engine::testing::SceneTest {
protected:
    ChestScreenTest() : art(library) {
        engine::SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.Add<engine::Canvas>();
        chestMenu = &scene->CreateObject("chestMenu", &canvas);
        // Each handler appends its own digit to taken, so the string records both which choice was
        // tapped and the order of the taps.
        screen = BuildChestScreen(
            *chestMenu, art,
            {[this] { taken += "1"; }, [this] { taken += "2"; }, [this] { taken += "3"; }});
        player = &scene->CreateObject("Player").Add<game::PlayerStats>();
        // The options take the player's values from here, so it is set before the tests call
        // CreateOptions.
        screen.options->playerStats = player;
    }

    engine::SceneObject* Named(const std::string& name) { return chestMenu->FindDescendant(name); }

    // Declared ahead of art, which is constructed from it.
    engine::SpriteLibrary library;
    Art art;
    engine::SceneObject* chestMenu = nullptr;
    ChestScreen screen;
    game::PlayerStats* player = nullptr;
    std::string taken;
};

TEST_F(ChestScreenTest, EachOpeningShowsOneControlPerChoiceOfThreeKinds) {
    EXPECT_EQ(chestMenu->Get<game::ChestMenuOptions>(), screen.options);
    const char* kinds[] = {"IncreaseMaxHealthButton", "IncreaseJumpCountButton",
                           "GainSilverCoinButton"};
    const char* pictures[] = {"FlameDiamond", "GreenDiamond", "SilverCoin"};
    player->maxHealth = 16.0f;
    player->coin = 31;
    // Repeated because one opening could satisfy the checks by chance.
    for (int opening = 0; opening < 20; ++opening) {
        screen.options->CreateOptions();
        int kindsShown = 0;
        for (int c = 1; c <= 3; ++c) {
            const std::string n = std::to_string(c);
            ASSERT_NE(Named("ChestOption" + n + "Button"), nullptr);
            int shown = 0;
            for (int k = 0; k < 3; ++k) {
                engine::SceneObject* control = Named("option" + n + "_" + kinds[k]);
                ASSERT_NE(control, nullptr);
                ASSERT_NE(control->FindDescendant("chestOption" + n + pictures[k] + "Image"),
                          nullptr);
                if (control->ActiveSelf()) {
                    ++shown;
                    // One bit per kind: 1, 2 and 4. Each choice shows exactly one kind, so the
                    // three choices reach 1 + 2 + 4 = 7 only if no kind appears twice.
                    kindsShown |= 1 << k;
                    // The option array counts choices from 0 but stores kinds from 1, so the
                    // control at k = 2 stands for the value 3.
                    EXPECT_EQ(screen.options->option[static_cast<std::size_t>(c - 1)], k + 1);
                }
            }
            EXPECT_EQ(shown, 1);
            // Checked on every choice, shown kind or not; the float 16.0 must print without
            // decimals.
            EXPECT_EQ(Named("option" + n + "_CurrentMaxHealthText")->Get<engine::UIText>()->text,
                      "16");
            EXPECT_EQ(Named("option" + n + "_CurrentSilverCoinText")->Get<engine::UIText>()->text,
                      "31");
        }
        EXPECT_EQ(kindsShown, 7);
    }
    // Indexed by choice, then kind, both from 0: [2][1] is choice 3 with the green diamond.
    EXPECT_EQ(screen.picture[2][1], Named("chestOption3GreenDiamondImage"));
}

TEST_F(ChestScreenTest, TheChoiceButtonsCallTheirHandlers) {
    screen.options->CreateOptions();
    for (const char* name : {"ChestOption2Button", "ChestOption3Button", "ChestOption1Button"}) {
        EXPECT_TRUE(scene->UI().Tap(*Named(name))) << name;
    }
    // The taps go 2, 3, 1, out of order on purpose: a swapped handler, a missed tap or a double
    // call would each give another string.
    EXPECT_EQ(taken, "231");
}

}  // namespace
}  // namespace content
