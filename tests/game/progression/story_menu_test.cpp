#include "game/progression/story_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/render/animation_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"
#include "game/progression/fragment.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

// The story menu of the assembled game (content::BuildScene, seed 7), on a store a test may
// fill before the game starts.
class StoryMenuTest : public ::testing::Test {
protected:
    void Start() {
        assembled = std::make_unique<testing_support::AssembledGame>(store);
        story = assembled->Find<StoryMenu>("storyMenuLogic");
        ui = assembled->Find<UIManager>("UIManager");
        currency = assembled->Find<CurrencyManager>("currencyManager");
        assembled->Scene().Step(engine::Scene::kPhysicsStep);  // the start calls
    }
    bool Shown(const engine::SceneObject* o) const { return o->ActiveSelf(); }
    Fragment& At(int n) { return *story->fragments[static_cast<std::size_t>(n - 1)]; }

    // Declared before the game so that it is destroyed after it, as the game keeps working on this
    // store.
    engine::MemoryStore store;
    std::unique_ptr<testing_support::AssembledGame> assembled;
    StoryMenu* story = nullptr;
    UIManager* ui = nullptr;
    CurrencyManager* currency = nullptr;
};

TEST_F(StoryMenuTest, TheFirstOpeningWithTwoBooksShowsTheFirstFragmentLockedAndUnlocksIt) {
    store.SetInt("Currency Book", 2);
    Start();
    ASSERT_GE(story->lastFragmentNumber, 12);
    EXPECT_EQ(story->lastFragmentNumber, static_cast<int>(story->fragments.size()));
    ui->OpenStoryMenu();
    EXPECT_EQ(story->activeFragmentNumber, 1);
    EXPECT_TRUE(Shown(&At(1).Object()));
    EXPECT_FALSE(Shown(&At(2).Object()));
    EXPECT_EQ(At(1).fragmentText->color.a, 0.0f) << "locked: the text is invisible";
    EXPECT_TRUE(Shown(story->unlockFragmentButton));
    EXPECT_FALSE(Shown(story->previousFragmentButton));
    EXPECT_FALSE(Shown(story->nextFragmentButton));
    EXPECT_EQ(story->bookCountText->text, "2");
    EXPECT_EQ(story->fragmentNumberText->text, "1");

    story->UnlockFragment();
    EXPECT_EQ(currency->book, 1);
    EXPECT_EQ(story->maxFragmentNumber, 1);
    EXPECT_EQ(store.GetInt("Max Fragment Number", -1), 1);
    EXPECT_EQ(store.GetInt("Currency Book", -1), 1);
    EXPECT_TRUE(At(1).fragmentUnlocked);
    EXPECT_TRUE(At(1).fragmentText->Object().Get<engine::AnimationPlayer>()->IsPlaying(
        kFragmentFadeInState));
    EXPECT_TRUE(story->unlockingFragment->IsPlaying());
    EXPECT_FALSE(Shown(story->unlockFragmentButton));
    EXPECT_TRUE(Shown(story->nextFragmentButton));
    EXPECT_EQ(story->bookCountText->text, "1");

    story->NextFragment();
    EXPECT_EQ(story->activeFragmentNumber, 2);
    EXPECT_TRUE(Shown(story->previousFragmentButton));
    EXPECT_FALSE(Shown(story->nextFragmentButton)) << "never past the first locked fragment";
    story->NextFragment();
    EXPECT_EQ(story->activeFragmentNumber, 3) << "the control is hidden; the operation is not";
}

TEST_F(StoryMenuTest, WithoutABookTheUnlockDoesNothing) {
    store.SetInt("Currency Book", 0);
    Start();
    const auto before = store.Entries();
    story->UnlockFragment();
    EXPECT_EQ(story->maxFragmentNumber, 0);
    EXPECT_EQ(store.Entries(), before);
    EXPECT_FALSE(At(1).fragmentUnlocked);
}

TEST_F(StoryMenuTest, AllUnlockedOnTheLastFragmentHidesNextAndUnlock) {
    // A number beyond the end of the story counts as everything unlocked.
    store.SetInt("Max Fragment Number", 99);
    Start();
    store.SetInt("Active Fragment Number", story->lastFragmentNumber);
    // The last number is known only once the game is built, so the test moves there by hand and
    // asks for a redraw.
    story->activeFragmentNumber = story->lastFragmentNumber;
    story->UpdateStoryMenu();
    EXPECT_FALSE(Shown(story->nextFragmentButton));
    EXPECT_FALSE(Shown(story->unlockFragmentButton));
    EXPECT_TRUE(Shown(story->previousFragmentButton));
    EXPECT_EQ(At(story->lastFragmentNumber).fragmentText->color.a, 1.0f);
}

TEST_F(StoryMenuTest, AStoredFragmentOutsideTheStoryShowsTheNearestAndIsWrittenBackOnClose) {
    for (int stored : {0, -5, 40}) {
        SCOPED_TRACE(stored);
        store.SetInt("Active Fragment Number", stored);
        Start();
        // Expects 0 and -5 to become 1, and 40 to become the last fragment, which assumes that the
        // story does not go beyond number 40.
        const int nearest = stored < 1 ? 1 : story->lastFragmentNumber;
        EXPECT_EQ(story->activeFragmentNumber, nearest);
        EXPECT_TRUE(Shown(&At(nearest).Object()));
        ui->OpenStoryMenu();
        ui->CloseStoryMenu();
        EXPECT_EQ(store.GetInt("Active Fragment Number", -1), nearest);
    }
}

TEST_F(StoryMenuTest, ABookIsMarkedAndWrittenOnlyTheFirstTime) {
    Start();
    const std::size_t before = store.Entries().size();  // what the start-up load wrote
    EXPECT_TRUE(story->MarkBookTaken(3));
    EXPECT_TRUE(story->BookTaken(3));
    EXPECT_EQ(store.GetInt("Book 3 Taken", 0), 1);
    // The book is already marked in memory, so the second call must return false and leave this 7
    // alone; a repeated write would turn it back into 1.
    store.SetInt("Book 3 Taken", 7);  // shows whether a second pickup writes again
    EXPECT_FALSE(story->MarkBookTaken(3));
    EXPECT_EQ(store.GetInt("Book 3 Taken", 0), 7);

    for (int book : {0, 11, -1}) {
        EXPECT_FALSE(story->MarkBookTaken(book)) << book;
        EXPECT_FALSE(story->BookTaken(book)) << book;
    }
    // Three refused numbers and one repeated pickup add nothing, so the store grew by the key of
    // book 3 alone.
    EXPECT_EQ(store.Entries().size(), before + 1);
}

TEST_F(StoryMenuTest, FlagsAreReadAsTrueOnlyForAStoredOne) {
    Start();
    store.SetInt("Book 1 Taken", 1);
    store.SetInt("Book 2 Taken", 2);
    store.SetInt("Book 10 Taken", 1);
    // Index 3 is the flag of book 4, which has no stored key. Reading the flags has to clear it,
    // not just set the ones it finds.
    story->bookTaken[3] = true;
    story->ReadBookFlags();
    EXPECT_TRUE(story->BookTaken(1));
    EXPECT_FALSE(story->BookTaken(2));
    EXPECT_FALSE(story->BookTaken(4));
    EXPECT_TRUE(story->BookTaken(10));
}

}  // namespace
}  // namespace game
