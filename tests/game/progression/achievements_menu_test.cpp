#include "game/progression/achievements_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/progression/story_menu.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

// The assembled screen: opening it reads the store as it is then, not as it was at start; a paid
// feat shows its medal, a feat met and not yet paid says DONE, and every card shows its reward.
TEST(AchievementsMenuTest, OpeningTheScreenShowsTheStoreAsItIsNow) {
    engine::MemoryStore store;
    store.SetInt("High Score", 30);
    store.SetInt("Feat Paid: Reach floor 10", 1);
    testing_support::AssembledGame game(store);
    auto* ui = game.Find<UIManager>("UIManager");
    auto* menu = game.Find<AchievementsMenu>("achievementsMenu");
    ASSERT_TRUE(ui && menu);
    game.Scene().Step(engine::Scene::kPhysicsStep);
    store.SetInt("Best Floor", 12);
    ui->OpenAchievementsMenu();
    EXPECT_TRUE(ui->menuOpen);
    EXPECT_EQ(menu->highScore, 30);
    EXPECT_EQ(menu->highScoreText->text, "HIGH SCORE: 30");
    const auto card = [&](std::string_view name) -> const FeatWidgets& {
        for (std::size_t i = 0; i < kFeatCount; ++i)
            if (kFeats[i].name == name) return menu->feat[i];
        ADD_FAILURE() << name;
        return menu->feat[0];
    };
    EXPECT_EQ(card("Reach floor 10").progress->text, "PAID");
    EXPECT_TRUE(card("Reach floor 10").medal->ActiveSelf());
    EXPECT_EQ(card("Reach floor 10").reward->text, "+15");
    EXPECT_EQ(card("Reach floor 20").progress->text, "12/20");
    EXPECT_FALSE(card("Reach floor 20").medal->ActiveSelf());
    EXPECT_EQ(card("Score 25").progress->text, "DONE");
    EXPECT_FALSE(card("Score 25").medal->ActiveSelf());
    EXPECT_EQ(card("Score 50").progress->text, "30/50");
    EXPECT_EQ(card("Read the whole story").progress->text,
              "0/" + std::to_string(menu->storyMenu->lastFragmentNumber));
}

// The pages show each card on one page only, and turn round at both ends.
TEST(AchievementsMenuTest, EachPageShowsItsOwnCards) {
    engine::MemoryStore store;
    testing_support::AssembledGame game(store);
    auto* ui = game.Find<UIManager>("UIManager");
    auto* menu = game.Find<AchievementsMenu>("achievementsMenu");
    ASSERT_TRUE(ui && menu);
    game.Scene().Step(engine::Scene::kPhysicsStep);
    ui->OpenAchievementsMenu();
    std::array<int, kFeatCount> shownOn{};
    shownOn.fill(0);
    for (int page = 0; page < kFeatPages; ++page) {
        EXPECT_EQ(menu->pageText->text,
                  std::to_string(page + 1) + " / " + std::to_string(kFeatPages));
        for (std::size_t i = 0; i < kFeatCount; ++i)
            shownOn[i] += menu->feat[i].row->ActiveSelf() ? 1 : 0;
        menu->NextFeatsPageButton();
    }
    EXPECT_EQ(menu->page, 0);
    for (std::size_t i = 0; i < kFeatCount; ++i) EXPECT_EQ(shownOn[i], 1) << kFeats[i].name;
    menu->PreviousFeatsPageButton();
    EXPECT_EQ(menu->page, kFeatPages - 1);
}

}  // namespace
}  // namespace game
