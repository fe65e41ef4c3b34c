#include "game/tower/bottom_wall.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "content/tower/tower_fixture.h"
#include "game/inhabitants/book.h"
#include "game/inhabitants/enemies/slime.h"

namespace game {
namespace {

using engine::SceneObject;

class BottomWallTest : public content::testing::TowerTest {
protected:
    // Every call adds another clone to the scene, which is why the long loops destroy their walls
    // at the end of each round.
    BottomWall& Wall(int variant) {
        return *CloneAt(Templates().bottomWall[static_cast<size_t>(variant)], {0.0f, -1.65f})
                    .Get<BottomWall>();
    }
    // The size is a template parameter so that thorn and slime arrays both fit. Slot numbers come
    // back in ascending order, so two results can be compared directly: first and last of seven on
    // gives {1, 7}.
    template <size_t N>
    static std::vector<int> ActiveSlots(const std::array<engine::ObjectHandle, N>& slots) {
        std::vector<int> active;
        for (size_t i = 0; i < N; ++i) {
            if (slots[i]->ActiveSelf()) active.push_back(static_cast<int>(i) + 1);
        }
        return active;
    }
};

TEST_F(BottomWallTest, ThornRollSwitchesOnOneSlotForHalfTheRolls) {
    BottomWall& wall = Wall(0);
    std::set<int> slotsSeen;
    int thorned = 0;
    constexpr int kRolls = 600;
    for (int i = 0; i < kRolls; ++i) {
        // The same wall is rolled again and again, so the slot from the previous roll must be off
        // before the active ones are counted.
        wall.DisableThorns();
        wall.GenerateThorn();
        const std::vector<int> active = ActiveSlots(wall.thorn);
        // A luck below 0.5 means one slot; exactly 0.5 already means none.
        ASSERT_EQ(active.size(), wall.thornLuck < 0.5f ? 1u : 0u) << "roll " << wall.thornLuck;
        if (!active.empty()) slotsSeen.insert(active.front());
        thorned += static_cast<int>(active.size());
    }
    // Chance alone moves the rate of 600 even rolls by about 0.02, so 0.06 leaves some three
    // standard deviations.
    EXPECT_NEAR(static_cast<double>(thorned) / kRolls, 0.5, 0.06);
    EXPECT_EQ(slotsSeen.size(), 7u);
    wall.DisableThorns();
    EXPECT_TRUE(ActiveSlots(wall.thorn).empty());
}

// A new player's gentle roll draws exactly what the ordinary roll draws, so the floors after it
// are rolled the same; it only switches nothing on.
TEST_F(BottomWallTest, GentleThornRollDrawsTheSameButSwitchesNothingOn) {
    int thorned = 0;
    for (int i = 0; i < 200; ++i) {
        const int variant = i % 5;
        BottomWall& ordinary = Wall(variant);
        BottomWall& gentle = Wall(variant);
        engine::Random& random = scene->Random().gameplay;
        const engine::Random before = random;
        ordinary.GenerateThorn();
        const engine::Random afterOrdinary = random;
        random = before;
        gentle.GenerateGentleThorn();
        ASSERT_EQ(gentle.thornLuck, ordinary.thornLuck);
        ASSERT_EQ(engine::Random(random).Value(), engine::Random(afterOrdinary).Value());
        thorned += static_cast<int>(ActiveSlots(ordinary.thorn).size());
        EXPECT_TRUE(ActiveSlots(gentle.thorn).empty()) << "roll " << gentle.thornLuck;
        scene->Destroy(ordinary.Object());
        scene->Destroy(gentle.Object());
    }
    EXPECT_GT(thorned, 0) << "the ordinary rolls switched thorns on";
}

TEST_F(BottomWallTest, SlimeRollSwitchesOnThreeDifferentSlotsForHalfTheRolls) {
    engine::SceneObject& hero = scene->CreateObject("Player");
    int slimed = 0;
    std::set<int> slotsSeen;
    constexpr int kWalls = 300;
    for (int i = 0; i < kWalls; ++i) {
        BottomWall& wall = Wall(1 + i % 4);
        // The hero must be set before the roll, since the slimes receive it from the wall when
        // their slots are switched on.
        wall.playerRef = &hero;
        wall.DisableSlimes();
        wall.GenerateSlime();
        const std::vector<int> active = ActiveSlots(wall.slime);
        const bool rolled = wall.slimeLuck < 0.5f;
        // Each active slot is listed once, so drawing the same slot twice would give fewer than
        // three.
        ASSERT_EQ(active.size(), rolled ? 3u : 0u);
        slimed += rolled;
        slotsSeen.insert(active.begin(), active.end());
        // A slot's slime exists once the slot was switched on, and is handed the hero.
        for (const auto& slot : wall.slime) {
            const Slime* slime = slot->Get<Slime>();
            // Each round has a fresh wall, so no slot can hold a slime left by an earlier roll.
            EXPECT_EQ(slime != nullptr, slot->ActiveSelf());
            if (slime) {
                EXPECT_EQ(slime->player, &hero);
            }
        }
        scene->Destroy(wall.Object());
    }
    EXPECT_NEAR(static_cast<double>(slimed) / kWalls, 0.5, 0.07);
    EXPECT_EQ(slotsSeen.size(), 7u);
}

TEST_F(BottomWallTest, BookRuleFollowsTheStoryFlags) {
    struct Case {
        int floorNum;
        int takenBook;  // 0: no flag set
        bool shown;
    };
    // A story floor hides its book once that book's own flag is set: floor 40 depends on book 4,
    // and flag 3 does not matter. Floor 150 still shows one with flag 5 set, so floors past 100 do
    // not start again at book 1.
    for (const Case& c :
         {Case{40, 4, false}, Case{40, 0, true}, Case{40, 3, true}, Case{110, 0, true},
          Case{100, 10, false}, Case{100, 0, true}, Case{10, 1, false}, Case{150, 5, true}}) {
        SCOPED_TRACE("floor " + std::to_string(c.floorNum) + ", taken book " +
                     std::to_string(c.takenBook));
        // The story menu is shared by all cases, so flags from the previous one are cleared first.
        storyMenu->bookTaken.fill(false);
        if (c.takenBook != 0) storyMenu->bookTaken[static_cast<size_t>(c.takenBook - 1)] = true;
        BottomWall& wall = Wall(2);
        wall.EnableBook(c.floorNum, storyMenu);
        EXPECT_EQ(wall.book->ActiveSelf(), c.shown);
        // The book is built when its slot is first switched on.
        const Book* book = wall.book->Get<Book>();
        EXPECT_EQ(book != nullptr, c.shown);
        if (book) {
            EXPECT_EQ(book->bookFloorNum, c.floorNum);
        }
    }
}

TEST_F(BottomWallTest, StoryBooksLieOnTheFirstTenRestFloors) {
    struct Case {
        int floorNum;
        int book;
    };
    // Floors 10 to 100 in tens give the floor divided by ten, so 50 gives 5. Zero means no story
    // book, also for floor 0 and for -10, which must not give -1.
    for (const Case& c : {Case{10, 1}, Case{50, 5}, Case{100, 10}, Case{110, 0}, Case{25, 0},
                          Case{0, 0}, Case{-10, 0}}) {
        EXPECT_EQ(BottomWall::StoryBookOfFloor(c.floorNum), c.book) << c.floorNum;
    }
}

}  // namespace
}  // namespace game
