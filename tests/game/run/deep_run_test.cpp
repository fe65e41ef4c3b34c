// A run thirty floors deep in the assembled game: the real hero falls through door after door of
// the real tower and enters the rest floors 10, 20 and 30 through its own contact handler, which
// names the rest floor to the tower's sub-region step. The tower must then hold exactly the
// thirty floors that step builds for the right rest floor, at the right widths.
#include <set>
#include <string>

#include "descent_fixture.h"

namespace game {
namespace {

class DeepRunTest : public testing::DescentTest {
protected:
    std::set<std::string> LiveFloorNames() const {
        std::set<std::string> names;
        for (const auto& floor : tower->region->Children()) {
            if (!floor->Destroyed()) names.insert(floor->Name());
        }
        return names;
    }
    static std::set<std::string> FloorNames(int first, int last) {
        std::set<std::string> names;
        for (int n = first; n <= last; ++n) names.insert("Floor " + std::to_string(n));
        return names;
    }
    static int Rooms(const engine::SceneObject& floor) {
        int rooms = 0;
        for (const auto& piece : floor.Children())
            rooms += !piece->Destroyed() && piece->Get<BottomWall>() != nullptr;
        return rooms;
    }
    void ExpectTower(int first, int last) {
        SCOPED_TRACE("floors " + std::to_string(first) + " to " + std::to_string(last));
        EXPECT_EQ(LiveFloorNames(), FloorNames(first, last));
        for (int entry = 1; entry <= 30; ++entry) {
            const engine::SceneObject* floor = tower->floors[static_cast<size_t>(entry)].Get();
            ASSERT_NE(floor, nullptr) << "entry " << entry;
            EXPECT_EQ(floor->Name(), "Floor " + std::to_string(first + entry - 1));
        }
        for (int n = first; n <= last; ++n) {
            const engine::SceneObject* floor = LiveFloor(n);
            ASSERT_NE(floor, nullptr) << "floor " << n;
            EXPECT_EQ(Rooms(*floor), RegionGenerator::RoomsOfFloor(n)) << "floor " << n;
        }
    }
};

TEST_F(DeepRunTest, RestFloorsTwentyAndThirtyExtendTheTowerFromTheFloorTheHeroEnters) {
    ExpectTower(1, 30);

    DescendTo(10);
    EXPECT_TRUE(stats->onRestFloor);
    ExpectTower(1, 30);  // the first rest floor builds nothing

    DescendTo(19);
    ExpectTower(1, 30);
    DescendTo(20);
    EXPECT_TRUE(stats->onRestFloor);
    ExpectTower(11, 40);

    DescendTo(30);
    EXPECT_TRUE(stats->onRestFloor);
    ExpectTower(21, 50);

    DescendTo(31);
    EXPECT_FALSE(stats->onRestFloor);
    EXPECT_FLOAT_EQ(control->rightBoundaryX, 4 * 3.6f / 2.0f) << "region 4 is four rooms wide";
    ExpectTower(21, 50);
}

}  // namespace
}  // namespace game
