// The story's read control in the assembled game: on the first locked page it shows, and it can
// be pressed only with a book to spend; without one it is greyed and a tap does nothing, while
// the hint over it says where books come from.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "support/assembled_game.h"

namespace content {
namespace {

TEST(StoryReadTest, TheReadControlTakesAPressOnlyWithABook) {
    for (const int books : {0, 1}) {
        SCOPED_TRACE(books);
        engine::MemoryStore store;
        store.SetInt("Currency Book", books);
        testing_support::AssembledGame game(store);
        engine::Scene& scene = game.Scene();
        scene.Step(engine::Scene::kPhysicsStep);
        scene.UI().Tap(*scene.Find("OpenStoryMenuButton"));
        scene.Step(engine::Scene::kPhysicsStep);
        engine::SceneObject* read = scene.Find("UnlockFragmentButton");
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->ActiveInHierarchy()) << "the first page is locked";
        EXPECT_TRUE(read->FindChild("Locked Hint")->ActiveInHierarchy());
        EXPECT_EQ(read->Get<engine::UIButton>()->interactable, books > 0);
        EXPECT_EQ(scene.UI().Tap(*read), books > 0);
        scene.Step(engine::Scene::kPhysicsStep);
        EXPECT_EQ(store.GetInt("Max Fragment Number", 0), books);
    }
}

}  // namespace
}  // namespace content
