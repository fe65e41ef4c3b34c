// The main menu's day and night looks in the assembled game, and the frame rate.
#include "game/shell/main_menu_day_night_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "game/shell/frame_manager.h"
#include "game/shop/game_scene_fixture.h"

namespace game {
namespace {

// Adds the day and night manager to the shared scene fixture, along with one check that covers a
// whole look.
class DayNightTest : public testing::GameSceneTest {
protected:
    // The base set-up has to run first, because the lookup uses the scene.
    void SetUp() override {
        GameSceneTest::SetUp();
        manager = scene->Find("Scenery")->Get<MainMenuDayNightManager>();
    }
    // Compares every landscape image with its row in the tint table, then the flag, the glow and
    // the two toggle images. Images and table share one index, so their orders must agree.
    void ExpectLook(bool day) const {
        for (std::size_t i = 0; i < kLandscapeImageCount; ++i) {
            const DayNightTint& tint = kDayNightTints[i];
            EXPECT_EQ(manager->images[i]->color, day ? tint.day : tint.night) << i;
        }
        EXPECT_EQ(manager->day, day);
        EXPECT_EQ(manager->lightGlow->Enabled(), !day);
        // The toggle shows the look it would switch to.
        EXPECT_EQ(manager->dayImage->Enabled(), !day);
        EXPECT_EQ(manager->nightImage->Enabled(), day);
    }

    MainMenuDayNightManager* manager = nullptr;
};

TEST_F(DayNightTest, TheGameOpensByDayAndTwoPressesGiveBackExactlyTheDayColours) {
    // Stops the test here if the lookup found nothing, since ExpectLook reads through the pointer.
    ASSERT_NE(manager, nullptr);
    ExpectLook(true);
    ASSERT_TRUE(Tap("DayNightButton"));
    ExpectLook(false);
    ASSERT_TRUE(Tap("DayNightButton"));
    ExpectLook(true);
}

TEST_F(DayNightTest, TheLooksUseTheirTablesColours) {
    const auto at = [&](LandscapeImage image) {
        return manager->images[static_cast<std::size_t>(image)]->color;
    };
    // Calls the looks directly and compares with written-out colours. ExpectLook takes its colours
    // from the table, so it would not notice a changed entry.
    manager->NightTime();
    EXPECT_EQ(at(LandscapeImage::BG7), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(at(LandscapeImage::BG3), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(at(LandscapeImage::BG2), (engine::Color{0.11f, 0.11f, 0.11f, 1}));
    EXPECT_EQ(at(LandscapeImage::BG1), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(at(LandscapeImage::bush), (engine::Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(at(LandscapeImage::groundBG), (engine::Color{0.05f, 0.02f, 0.0f, 1}));
    manager->DayTime();
    EXPECT_EQ(at(LandscapeImage::groundBG), (engine::Color{0.14f, 0.09f, 0.06f, 1}));
    EXPECT_EQ(at(LandscapeImage::leftTree), (engine::Color{1, 1, 1, 1}));
    // Fails to compile unless groundImage1 is the eighth index from the end of the landscape
    // images.
    static_assert(static_cast<std::size_t>(LandscapeImage::groundImage1) + 7 ==
                  kLandscapeImageCount - 1);
}

TEST_F(DayNightTest, TheFrameManagerAsksForSixtyFramesASecond) {
    // Starts from 30 so that the 60 expected below must be set during this test.
    scene->SetTargetFrameRate(30);
    // A newly added manager gets its turn in the one frame that follows, whatever the scene's own
    // manager did earlier.
    scene->CreateObject("Second Frame Manager").Add<FrameManager>();
    Frames(1);
    EXPECT_EQ(scene->TargetFrameRate(), 60);
    EXPECT_NE(scene->Find("frameManager")->Get<FrameManager>(), nullptr);
}

}  // namespace
}  // namespace game
