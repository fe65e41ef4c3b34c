#include "game/progression/story_menu.h"

#include <gtest/gtest.h>

#include "engine/store/memory_store.h"
#include "support/assembled_game.h"

namespace game {
namespace {

// The story menu of the assembled game (content::BuildScene, seed 7).
class StoryMenuTest : public ::testing::Test {
protected:
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    StoryMenu* story = assembled.Find<StoryMenu>("storyMenuLogic");
};

TEST_F(StoryMenuTest, ABookIsMarkedAndWrittenOnlyTheFirstTime) {
    const std::size_t before = store.Entries().size();  // what the start-up load wrote
    EXPECT_TRUE(story->MarkBookTaken(3));
    EXPECT_TRUE(story->BookTaken(3));
    EXPECT_EQ(store.GetInt("Book 3 Taken", 0), 1);
    store.SetInt("Book 3 Taken", 7);  // shows whether a second pickup writes again
    EXPECT_FALSE(story->MarkBookTaken(3));
    EXPECT_EQ(store.GetInt("Book 3 Taken", 0), 7);

    for (int book : {0, 11, -1}) {
        EXPECT_FALSE(story->MarkBookTaken(book)) << book;
        EXPECT_FALSE(story->BookTaken(book)) << book;
    }
    EXPECT_EQ(store.Entries().size(), before + 1);
}

TEST_F(StoryMenuTest, FlagsAreReadAsTrueOnlyForAStoredOne) {
    store.SetInt("Book 1 Taken", 1);
    store.SetInt("Book 2 Taken", 2);
    store.SetInt("Book 10 Taken", 1);
    story->bookTaken[3] = true;
    story->ReadBookFlags();
    EXPECT_TRUE(story->BookTaken(1));
    EXPECT_FALSE(story->BookTaken(2));
    EXPECT_FALSE(story->BookTaken(4));
    EXPECT_TRUE(story->BookTaken(10));
}

}  // namespace
}  // namespace game
