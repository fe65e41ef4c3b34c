// The floor the hero is in, on the HUD of a real run (seed 7): "FLOOR 1" as the run begins, and
// after the doors of floors 1 and 2 are broken and fallen through, "FLOOR 3". Through the fall
// and a few seconds of jumps and blinks there, the text never covers the hero.
#include "game/run/descent_fixture.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "support/canvas_rects.h"

namespace game {
namespace {

using testing_support::CanvasRectOf;
using testing_support::HeroCanvasRect;

class HudDepthTest : public testing::DescentTest {
protected:
    void ExpectClearOfTheHero(int tick) {
        const engine::Rect text = CanvasRectOf(ui->hud->gameUIDepthText->Object());
        EXPECT_FALSE(testing_support::Overlap(text, HeroCanvasRect(*scene))) << "tick " << tick;
    }
};

TEST_F(HudDepthTest, ShowsTheFloorTheHeroIsIn) {
    ASSERT_NE(ui->hud->gameUIDepthText, nullptr);
    EXPECT_TRUE(ui->hud->gameUIDepthText->Object().ActiveInHierarchy());
    EXPECT_EQ(ui->hud->gameUIDepthText->text, "FLOOR 1");
    int tick = 0;
    DescendTo(3, [&] { ExpectClearOfTheHero(++tick); });
    EXPECT_EQ(ui->hud->gameUIDepthText->text, "FLOOR 3");
    EXPECT_NE(ui->hud->pauseMenuFloorText->text.find("Floor: "), std::string::npos)
        << "the pause menu's text stays the score's";
    using Move = void (UIManager::*)();
    const Move moves[] = {&UIManager::RightJumpButtonDown, &UIManager::LeftJumpButtonDown,
                          &UIManager::RightBlinkButtonDown, &UIManager::LeftJumpButtonDown,
                          &UIManager::LeftBlinkButtonDown};
    UIManager& manager = *ui;
    for (int t = 0; t < 200; ++t) {
        if (t % 20 == 0) (manager.*moves[(t / 20) % 5])();
        Frame();
        ExpectClearOfTheHero(t);
    }
}

}  // namespace
}  // namespace game
