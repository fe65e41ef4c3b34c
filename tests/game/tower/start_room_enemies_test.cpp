// The room a hero drops into through the door above is the player's: no skeleton shield walks at
// him there and no goblin rider rides into him before he has done anything. First the rule over
// many generated towers, deep ones too; then the real game, dropping the hero through door after
// door and leaving him standing where he lands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "content/tower/tower_fixture.h"
#include "content/tower/tower_layout.h"
#include "game/balances/currency_manager.h"
#include "game/piece_names.h"
#include "game/run/run_fixture.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/region_generator.h"

namespace game {
namespace {

using engine::SceneObject;
namespace L = content::tower_layout;

constexpr std::string_view kShield = game::pieces::kSkeletonShield.Clone();
constexpr std::string_view kRider = game::pieces::kGoblinRider.Clone();
constexpr std::string_view kArcher = game::pieces::kSkeletonArcher.Clone();

// The x of a floor's door, while it stands.
std::optional<float> DoorX(const SceneObject& floor) {
    for (const auto& piece : floor.Children()) {
        if (piece->Destroyed() || !piece->Get<BottomWall>()) continue;
        const SceneObject* door = piece->FindChild("Door");
        if (door && !door->Destroyed()) return door->Position().x;
    }
    return std::nullopt;
}

struct LandingTally {
    int landingRooms = 0;
    int archersThere = 0;     // the landing room keeps its archer rolls
    int shieldsOrRiders = 0;  // in the other rooms
};

class LandingRoomTest : public content::testing::TowerTest {
protected:
    // Checks floor n (live in the table at `entry`, its floor above at `entry` − 1).
    void CheckFloor(int n, int entry, LandingTally& tally) {
        RegionGenerator& region = *generators.regionGenerator;
        const SceneObject* floor = region.floors[static_cast<size_t>(entry)].Get();
        const SceneObject* above = region.floors[static_cast<size_t>(entry - 1)].Get();
        ASSERT_TRUE(floor && above) << "floor " << n;
        ASSERT_EQ(floor->Name(), "Floor " + std::to_string(n));
        const std::optional<float> drop = DoorX(*above);
        ASSERT_TRUE(drop) << "floor " << n - 1 << " has its door";
        // The landing room: the room of floor n whose span holds the whole gap above.
        const int rooms = RegionGenerator::RoomsOfFloor(n);
        const float left = -static_cast<float>(rooms) * L::kRoomWidth / 2.0f;
        const int room = static_cast<int>(std::floor((*drop - left) / L::kRoomWidth));
        const float roomLeft = left + static_cast<float>(room) * L::kRoomWidth;
        ASSERT_GE(*drop - L::kDoorWidth / 2.0f, roomLeft) << "floor " << n;
        ASSERT_LE(*drop + L::kDoorWidth / 2.0f, roomLeft + L::kRoomWidth) << "floor " << n;
        ++tally.landingRooms;
        for (const auto& piece : floor->Children()) {
            if (piece->Destroyed()) continue;
            const std::string& name = piece->Name();
            const float x = piece->Position().x;
            const bool inLandingRoom = x >= roomLeft && x < roomLeft + L::kRoomWidth;
            if (name == kShield || name == kRider) {
                EXPECT_FALSE(inLandingRoom) << name << " in the landing room of floor " << n
                                            << ", under the door at x " << *drop;
                tally.shieldsOrRiders += !inLandingRoom;
            }
            if (name == kArcher) tally.archersThere += inLandingRoom;
        }
    }
};

// The ordinary floors 2 … 39 and 191 … 219 of twelve runs. The live table holds floors c − 9 … c +
// 20 after the step of rest floor c.
TEST_F(LandingRoomTest, NoShieldOrRiderWaitsInTheRoomUnderTheDoorAbove) {
    RegionGenerator& region = *generators.regionGenerator;
    LandingTally tally;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        scene->Random().Seed(seed);
        region.Restart();
        Frame();
        for (int n = 2; n <= 30; ++n) {
            if (n % 10 != 0) CheckFloor(n, n, tally);
        }
        region.GenerateSubRegion(20);
        for (int n = 31; n <= 39; ++n) CheckFloor(n, n - 10, tally);
        for (int c = 30; c <= 190; c += 10) region.GenerateSubRegion(c);
        for (int n = 191; n <= 209; ++n) {
            if (n % 10 != 0) CheckFloor(n, n - 180, tally);
        }
        region.GenerateSubRegion(200);
        for (int n = 211; n <= 219; ++n) CheckFloor(n, n - 190, tally);
    }
    EXPECT_EQ(tally.landingRooms, 12 * (26 + 9 + 27));
    EXPECT_GT(tally.archersThere, tally.landingRooms / 12) << "archers still stand there";
    EXPECT_GT(tally.shieldsOrRiders, tally.landingRooms) << "the other rooms keep theirs";
}

// The real game: the hero is put over each door in turn (as a blink would), breaks it, falls to
// the floor below and stands there, doing nothing, for a second and a half, the time a player
// takes to look and choose a first jump. No shield or rider may have touched him by then.
class LandingInPlayTest : public testing::RunTest {
protected:
    static constexpr uint64_t kSeeds = 4;
    static constexpr int kIdleTicks = 75;   // 1.5 s after the landing
    static constexpr int kFallTicks = 200;  // a fall takes about 0.6 s
    static constexpr int kLastFloor = 25;   // one to three rooms wide, past rest floors 10 and 20

    int EnemyHits() const {
        return stats->hits.CountOf("Skeleton Shield") + stats->hits.CountOf("Goblin Rider");
    }
    // The table moves at every rest floor's step, so floors are found by name.
    const SceneObject* LiveFloor(int n) const {
        for (const auto& floor : tower->region->Children()) {
            if (!floor->Destroyed() && floor->Name() == "Floor " + std::to_string(n))
                return floor.get();
        }
        return nullptr;
    }
    void Tick() {
        Frame();
        if (ui->menuOpen) ui->ContinueButton();  // a chest or a merchant he landed on
        stats->health = stats->maxHealth;
    }
    // Steps until the hero has left floor n and stands on a floor below; false if he never does.
    bool FallBelow(int n) {
        for (int i = 0; i < kFallTicks; ++i) {
            Tick();
            if (control->currentFloor > n && std::abs(body->Velocity().y) < 0.01f) return true;
        }
        return false;
    }
};

TEST_F(LandingInPlayTest, AHeroWhoLandsAndWaitsIsNotHitByAShieldOrARider) {
    ui->currencyManager->energy = 5 * static_cast<int>(kSeeds);
    int landings = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        scene->Random().Seed(seed);
        ui->RestartButton();
        Frames(40);
        stats->maxHealth = 1.0e6f;  // the drain and the thorns must not end the run
        stats->health = stats->maxHealth;
        for (int i = 0; i < kFallTicks; ++i) Tick();  // the opening drop onto floor 1
        ASSERT_EQ(control->currentFloor, 1);
        while (control->currentFloor < kLastFloor) {
            ASSERT_TRUE(FallBelow(control->currentFloor - 1)) << "standing";
            const int n = control->currentFloor;
            const SceneObject* floor = LiveFloor(n);
            ASSERT_NE(floor, nullptr) << "floor " << n;
            const std::optional<float> door = DoorX(*floor);
            ASSERT_TRUE(door) << "floor " << n;
            const float doorY = -(static_cast<float>(n) + 0.5f) * L::kRoomHeight;
            hero->SetPosition({*door, doorY + 0.5f});
            body->SetVelocity({0.0f, 0.0f});
            ASSERT_TRUE(FallBelow(n)) << "the hero never landed below floor " << n;
            const int before = EnemyHits();
            for (int i = 0; i < kIdleTicks; ++i) Tick();
            EXPECT_EQ(EnemyHits(), before)
                << "hit while standing where he landed on floor " << control->currentFloor
                << " at x " << hero->Position().x;
            ++landings;
        }
    }
    std::printf("%d landings\n", landings);
    EXPECT_GE(landings, static_cast<int>(kSeeds) * kLastFloor / 2) << "most floors are landed on";
}

}  // namespace
}  // namespace game
