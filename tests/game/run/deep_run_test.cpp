// A run thirty floors deep in the assembled game: the real hero falls through door after door of
// the real tower and enters the rest floors 10, 20 and 30 through its own contact handler, which
// names the rest floor to the tower's sub-region step. The tower must then hold exactly the
// thirty floors that step builds for the right rest floor, at the right widths.
//
// The test moves the hero the way a blink does (straight to a spot, walls ignored): onto the
// door of the floor it stands on, a little above it, so that it drops onto the door, breaks it
// and falls into the next floor. Everything else is the game's: the physics, the contacts, the
// floor the hero counts itself on, the door experience and the tower's regeneration.
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/shell/currency_manager.h"
#include "game/tower/bottom_wall.h"
#include "run_fixture.h"

namespace game {
namespace {

class DeepRunTest : public testing::RunTest {
protected:
    static constexpr int kTickBudgetPerFloor = 400;  // eight seconds; a floor takes about one

    DeepRunTest() {
        ui->currencyManager->energy = 100;
        ui->RestartButton();
        Frames(40);  // the run starts 0.1 s later; the hero is placed 0.5 s after that
        stats->maxHealth = 1.0e6f;  // thorns and the drain must not end this run
        stats->health = stats->maxHealth;
    }

    // The live floor container "Floor n" of the tower, or null.
    engine::SceneObject* LiveFloor(int n) const {
        engine::SceneObject* region = tower->region.Get();
        if (!region) return nullptr;
        for (const auto& floor : region->Children()) {
            if (!floor->Destroyed() && floor->Name() == "Floor " + std::to_string(n))
                return floor.get();
        }
        return nullptr;
    }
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
    engine::SceneObject* DoorOf(int n) const {
        engine::SceneObject* floor = LiveFloor(n);
        if (!floor) return nullptr;
        for (const auto& piece : floor->Children()) {
            if (piece->Destroyed() || !piece->Get<BottomWall>()) continue;
            if (engine::SceneObject* door = piece->FindChild("Door"); door && !door->Destroyed())
                return door;
        }
        return nullptr;
    }

    std::map<int, engine::Vec2> doorAt_;  // by floor number

    // Plays until the hero stands on floor `target`: each floor's door is sought out, broken
    // and fallen through; a menu the way opens (a chest, a merchant) is closed again. Where the
    // doors are is noted while they stand, since a landing may break the next one at once.
    void DescendTo(int target) {
        int placedOn = -1;
        for (int tick = 0; tick < kTickBudgetPerFloor * target; ++tick) {
            if (ui->menuOpen) ui->ContinueButton();
            stats->health = stats->maxHealth;
            const int floor = control->currentFloor;
            for (int n : {floor, floor + 1}) {
                if (const engine::SceneObject* door = DoorOf(n)) doorAt_[n] = door->Position();
            }
            const bool standing = std::abs(body->Velocity().y) < 0.01f;
            if (floor == target && standing) return;
            const auto door = doorAt_.find(floor);
            if (door != doorAt_.end() && standing && placedOn != floor) {
                hero->SetPosition({door->second.x, door->second.y + 0.5f});
                body->SetVelocity({0.0f, 0.0f});
                placedOn = floor;
            }
            Frame();
        }
        FAIL() << "the hero did not reach floor " << target << "; it is on floor "
               << control->currentFloor << " at " << hero->Position().y;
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
