// A slimed hero jumps with half the impulse. Its jumps come back the way every hero's do: by
// entering a "Jump Count Restart" pad on landing, which it can only do if the half jump took its
// body out of the pad it stood in. These tests play that on the real tower pieces and physics.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/tower/tower_layout.h"
#include "game/balances/currency_manager.h"
#include "game/inhabitants/enemies/slime.h"
#include "game/piece_names.h"
#include "game/tower/bottom_wall.h"
#include "run_fixture.h"

namespace game {
namespace {

namespace layout = content::tower_layout;

constexpr int kSettleTicks = 60;
constexpr int kJumpTicks = 60;  // a half jump is down again after about eight ticks

// Which refill pads the hero is inside, from its own contact events.
class PadWatch : public engine::Component {
public:
    std::set<const engine::SceneObject*> inside;
    std::vector<const engine::SceneObject*> left;

    void ContactBegin(engine::Collider& other) override {
        if (IsPad(other)) inside.insert(&other.Object());
    }
    void ContactEnd(engine::Collider& other) override {
        if (!IsPad(other)) return;
        inside.erase(&other.Object());
        left.push_back(&other.Object());
    }

private:
    static bool IsPad(const engine::Collider& c) {
        return c.Object().Name() == "Jump Count Restart";
    }
};

class SlimedJumpTest : public testing::RunTest {
protected:
    SlimedJumpTest() : watch(hero->Add<PadWatch>()) {}

    bool Standing() const { return body->Velocity().y == 0.0f; }
    // Steps until the hero is down again after a jump (it rises for a few ticks first).
    void Land() {
        Frames(3);
        for (int i = 0; i < kJumpTicks && !Standing(); ++i) Frame();
    }
    void Slime() {
        stats->slimed = true;
        stats->slimedCooldownTimer = stats->slimedCooldown;
    }
    void Jump(bool right) {
        if (right) {
            ui->RightJumpButtonDown();
        } else {
            ui->LeftJumpButtonDown();
        }
    }

    PadWatch& watch;
};

// The opening drop puts the hero on floor 1's door wall; a slime piece lands on its head there.
// Slimed, it hops back and forth on the spot, each hop the moment the last one lands (so it never
// slides toward the door): every hop's jump comes back on landing, more hops than the budget
// holds, and once the slime has worn off the hero still has every jump.
TEST_F(SlimedJumpTest, ASlimedHeroOnFloorOnesPadGetsEveryHalfJumpBack) {
    ui->currencyManager->energy = 5;
    ui->RestartButton();
    Frames(150);
    ASSERT_EQ(control->currentFloor, 1);
    ASSERT_TRUE(Standing());
    ASSERT_FALSE(watch.inside.empty()) << "standing in floor 1's pad";
    const engine::SceneObject* wall = nullptr;
    for (const auto& piece : tower->floors[1]->Children()) {
        if (piece->Get<BottomWall>()) wall = piece.get();
    }
    ASSERT_NE(wall, nullptr);
    // A layout that moves the door or the slimes fails here rather than crashing.
    const engine::SceneObject* door = wall->FindChild(pieces::kDoor);
    ASSERT_NE(door, nullptr) << "floor 1's bottom wall has its door";
    const bool doorOnTheLeft = door->Position().x < hero->Position().x;
    const engine::SceneObject* slimeSlot = wall->Get<BottomWall>()->slime[0].Get();
    ASSERT_NE(slimeSlot, nullptr) << "floor 1's bottom wall has its first slime slot";
    const game::Slime* slime = slimeSlot->Get<game::Slime>();
    ASSERT_NE(slime, nullptr) << "the first slime slot holds a slime";
    scene->Clone(slime->slimePiecePrefab, hero->Position() + engine::Vec2{0.0f, 0.5f});
    for (int i = 0; i < 30 && !stats->slimed; ++i) Frame();
    ASSERT_TRUE(stats->slimed) << "the slime piece hit the hero";
    stats->health = stats->maxHealth;

    const int budget = stats->maxJumpCount;
    const float startX = hero->Position().x;
    for (int hop = 0; hop < 2 * budget + 1; ++hop) {
        SCOPED_TRACE("hop " + std::to_string(hop));
        ASSERT_TRUE(stats->slimed);
        Jump((hop % 2 == 0) == doorOnTheLeft);  // away from the door first
        EXPECT_EQ(stats->jumpCount, budget - 1);
        Land();
        ASSERT_TRUE(Standing());
        EXPECT_EQ(stats->jumpCount, budget) << "the landing gave the half jump back";
    }
    EXPECT_NEAR(hero->Position().x, startX, 0.5f) << "the hops stayed on the spot";
    Frames(150);
    EXPECT_FALSE(stats->slimed);
    EXPECT_EQ(stats->jumpCount, budget);
    EXPECT_EQ(control->currentFloor, 1);
}

// Every kind of pad the tower's pieces carry, with the hero standing on it where a hero can come
// to rest: rooms built from the generator's own templates away from the tower. A slimed hop must
// take the hero out of the pad while it still rises (not by sliding off its end), and the
// landing must give the jump back.
struct PadCase {
    const char* name;
    int bottomWall;   // 0 solid, 1 … 4 door walls
    int midWall;      // -1 none, else the variant standing between the two rooms
    float x;          // the hero's centre, from the middle of the floor
    bool right;       // the hop's direction
    bool doorBroken;  // the door is gone and the hero stands at the edge of its hole
};

// Where the pads' ends and the rooms' walls are, for the table below.
constexpr float kRoom = layout::kRoomWidth;
constexpr float kHalf = hero_tuning::kColliderSize.x / 2.0f;
constexpr float kFoot = 0.05f;  // how much of the hero rests on a wall beside a hole
constexpr float kSideFace = kRoom / 2.0f - layout::kWallThickness / 2.0f;
constexpr float kMidTopHalf = layout::kMidWallWidth / 2.0f;

float GapEdge(int wall, float side) {
    const layout::DoorWallLayout& door = layout::kDoorWalls[static_cast<size_t>(wall - 1)];
    return door.doorX + side * layout::kDoorWidth / 2.0f;
}

std::vector<PadCase> Cases() {
    std::vector<PadCase> cases{
        {"solid wall, middle", 0, -1, 0.0f, true, false},
        {"solid wall, near the side wall", 0, -1, -kSideFace + kHalf + 0.15f, true, false},
    };
    for (int wall = 1; wall <= 4; ++wall) {
        const layout::DoorWallLayout& door = layout::kDoorWalls[static_cast<size_t>(wall - 1)];
        // The wide side of the door is toward the middle of the room. The narrow one is a ledge
        // by the side wall too short to stand on while the door is whole, and once it is broken
        // the wall's claw leaves the hero only the jump over the hole.
        const float inward = door.doorX < 0.0f ? 1.0f : -1.0f;
        const float wideEdge = GapEdge(wall, inward);
        cases.push_back(
            {"door wall, wide side", wall, -1, wideEdge + inward * 0.8f, inward > 0.0f, false});
        cases.push_back({"door wall, a foot on the hole's edge", wall, -1,
                         wideEdge - inward * (kHalf - kFoot), inward > 0.0f, true});
    }
    for (int mid = 0; mid < static_cast<int>(layout::kMidWalls.size()); ++mid) {
        // A column hanging from the ceiling has no top to stand on.
        if (layout::kMidWalls[static_cast<size_t>(mid)].pieces[0].bottom > 0.0f) continue;
        cases.push_back({"mid wall top, middle", 0, mid, 0.0f, true, false});
        // An arc-topped block holds a hero only over its middle; a square one on its corner too.
        const bool arc = layout::kMidWalls[static_cast<size_t>(mid)].pieces[0].roundTop;
        cases.push_back({"mid wall top, as far out as a hero stands", 0, mid,
                         (arc ? 0.0f : kMidTopHalf) + kHalf - kFoot, false, false});
    }
    return cases;
}

TEST_F(SlimedJumpTest, ASlimedHopLeavesEveryKindOfPad) {
    const std::vector<PadCase> cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i) {
        const PadCase& c = cases[i];
        SCOPED_TRACE(std::string(c.name) + ", bottom wall " + std::to_string(c.bottomWall) +
                     ", mid wall " + std::to_string(c.midWall));
        // A floor of its own for each case, far from the tower and from each other.
        const engine::Vec2 floor{40.0f + 12.0f * static_cast<float>(i), -40.0f};
        const int rooms = c.midWall < 0 ? 1 : 2;
        const float halfWidth = static_cast<float>(rooms) * kRoom / 2.0f;
        const float wallY = floor.y - layout::kRoomHeight / 2.0f;
        for (float side : {-1.0f, 1.0f})
            scene->Clone(tower->sideWallPrefab, floor + engine::Vec2{side * halfWidth, 0.0f});
        float surface = wallY + layout::kFloorTop;
        if (c.midWall < 0) {
            engine::SceneObject& bottom = scene->Clone(
                tower->bottomWallPrefab[static_cast<size_t>(c.bottomWall)], {floor.x, wallY});
            if (c.doorBroken) scene->Destroy(*bottom.FindChild("Door"));
        } else {
            for (float side : {-1.0f, 1.0f})
                scene->Clone(tower->bottomWallPrefab[0], {floor.x + side * kRoom / 2.0f, wallY});
            scene->Clone(tower->midWallPrefab[static_cast<size_t>(c.midWall)], floor);
            const auto& piece = layout::kMidWalls[static_cast<size_t>(c.midWall)].pieces[0];
            surface += piece.top;
        }
        hero->SetPosition({floor.x + c.x, surface + 0.5f});
        body->SetVelocity({0.0f, 0.0f});
        Frames(kSettleTicks);
        stats->health = stats->maxHealth;
        ASSERT_TRUE(Standing());
        ASSERT_NEAR(hero->Position().y, surface + hero_tuning::kColliderSize.y / 2.0f, 0.02f)
            << "resting on the pad's surface";
        ASSERT_FALSE(watch.inside.empty()) << "standing in a pad";
        const std::set<const engine::SceneObject*> under = watch.inside;
        EXPECT_EQ(stats->jumpCount, stats->maxJumpCount);

        Slime();
        Jump(c.right);
        ASSERT_GT(body->Velocity().y, 0.0f) << "the jump was allowed: no claw reaches the feet";
        bool leftWhileRising = false;
        for (int t = 0; t < kJumpTicks && body->Velocity().y > 0.0f; ++t) {
            watch.left.clear();
            Frame();
            for (const engine::SceneObject* pad : watch.left)
                leftWhileRising |= under.count(pad) != 0 && body->Velocity().y > 0.0f;
        }
        EXPECT_TRUE(leftWhileRising) << "the half jump rose out of the pad";
        Land();
        EXPECT_EQ(stats->jumpCount, stats->maxJumpCount) << "the landing gave the jump back";
    }
}

}  // namespace
}  // namespace game
