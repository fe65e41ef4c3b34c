#include "game/progression/story_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/progression/save_manager.h"

namespace game {
namespace {

class StoryMenuTest : public ::testing::Test {
protected:
    StoryMenuTest() {
        log.SetEchoToStderr(false);
        scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
        engine::SceneObject& managers = scene->CreateObject("Managers");
        save = &managers.Add<SaveManager>();
        story = &managers.Add<StoryMenu>();
        story->saveManager = save;
    }

    engine::Log log;
    engine::MemoryStore store;
    std::unique_ptr<engine::Scene> scene;
    SaveManager* save = nullptr;
    StoryMenu* story = nullptr;
};

TEST_F(StoryMenuTest, ABookIsMarkedAndWrittenOnlyTheFirstTime) {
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
    EXPECT_EQ(store.Entries().size(), 1u);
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
