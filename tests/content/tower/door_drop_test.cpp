// A broken door takes the hero who broke it: whatever part of the door he touched, he falls
// through its hole, never left standing beside it on the wall's edge. Played in the assembled
// game with the real templates and physics.
#include <algorithm>
#include <string>
#include <vector>

#include "content/tower/tower_layout.h"
#include "game/balances/currency_manager.h"
#include "game/run/run_fixture.h"
#include "game/tower/bottom_wall.h"

namespace game {
namespace {

namespace layout = content::tower_layout;

constexpr int kFallTicks = 100;  // 2 s: a hero who is going to fall is far below by then
constexpr float kHalf = hero_tuning::kColliderSize.x / 2.0f;
constexpr float kRoom = layout::kRoomWidth;
constexpr float kSideFace = kRoom / 2.0f - layout::kWallThickness / 2.0f;

class DoorDropTest : public testing::RunTest {
protected:
    // The door of floor 1, null once it is broken.
    const engine::SceneObject* FirstFloorDoor() const {
        const engine::SceneObject* floor = tower->floors[1].Get();
        if (!floor) return nullptr;
        for (const auto& piece : floor->Children()) {
            if (piece->Destroyed() || !piece->Get<BottomWall>()) continue;
            const engine::SceneObject* door = piece->FindChild("Door");
            if (door && !door->Destroyed()) return door;
        }
        return nullptr;
    }
    // The selected character's experience, counting what its levels took.
    int Experience() const {
        int all = characterStats->Exp(1);
        for (int level = 1; level < characterStats->ExpLevel(1); ++level)
            all += characterStats->ExpRequirement(level);
        return all;
    }
};

// The case a player met: seed 1, a blink to the right wall during the opening drop lands the hero
// with a foot on floor 1's door, beside the side wall. The door breaks; the hero must not stay on
// the strip between its hole and the wall.
TEST_F(DoorDropTest, TheOpeningBlinkToTheWallDropsTheHeroThroughFloorOnesDoor) {
    scene->Random().Seed(1);
    ui->currencyManager->energy = 5;
    const int expBefore = Experience();
    ui->RestartButton();
    // The hero is placed after 0.6 s and falls for about a second.
    for (int i = 0; i < 150 && hero->Position().y < 5.0f; ++i) Frame();
    for (int i = 0; i < 150 && hero->Position().y > 0.0f; ++i) Frame();
    ASSERT_EQ(control->currentFloor, 0) << "still falling down the shaft";
    ASSERT_LT(body->Velocity().y, 0.0f);
    ui->RightBlinkButtonDown();
    // The side wall's claw slows the fall beside it.
    Frames(3 * kFallTicks);
    EXPECT_EQ(FirstFloorDoor(), nullptr) << "the landing broke the door";
    EXPECT_GE(control->currentFloor, 2)
        << "and the hero fell through it, at " << hero->Position().x << ", " << hero->Position().y;
    EXPECT_EQ(Experience(), expBefore + 1) << "one experience point for the door";
}

struct DropCase {
    const char* name;
    float x;  // the hero's centre, from the door's centre, toward the room's middle
};

// Each door wall in a room of its own, with a floor under it; the hero dropped onto it with a
// foot on the door at either end, or over its middle.
TEST_F(DoorDropTest, EveryDoorTakesTheHeroWhoBreaksItWithAFoot) {
    const float foot = 0.05f;
    const float gap = layout::kDoorWidth / 2.0f;
    const std::vector<DropCase> cases{
        {"middle", 0.0f},
        {"a foot on the door's inner end", gap + kHalf - foot},
        {"a foot on the door's outer end", -(gap + kHalf - foot)},
    };
    // In a run, so that the hero's contacts count.
    ui->currencyManager->energy = 5;
    ui->RestartButton();
    Frames(150);
    int n = 0;
    for (int wall = 1; wall <= 4; ++wall) {
        const layout::DoorWallLayout& door = layout::kDoorWalls[static_cast<size_t>(wall - 1)];
        const float inward = door.doorX < 0.0f ? 1.0f : -1.0f;
        for (const DropCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", door wall " + std::to_string(wall));
            const engine::Vec2 floor{40.0f + 12.0f * static_cast<float>(n++), -40.0f};
            const float wallY = floor.y - layout::kRoomHeight / 2.0f;
            for (float side : {-1.0f, 1.0f}) {
                scene->Clone(tower->sideWallPrefab,
                             floor + engine::Vec2{side * kRoom / 2.0f, 0.0f});
                scene->Clone(tower->sideWallPrefab,
                             floor + engine::Vec2{side * kRoom / 2.0f, -layout::kRoomHeight});
            }
            engine::SceneObject& bottom =
                scene->Clone(tower->bottomWallPrefab[static_cast<size_t>(wall)], {floor.x, wallY});
            scene->Clone(tower->bottomWallPrefab[0], {floor.x, wallY - layout::kRoomHeight});
            float x = door.doorX + inward * c.x;
            // The outer end lies by the side wall: the hero can stand no closer to it than that.
            x = std::clamp(x, -kSideFace + kHalf, kSideFace - kHalf);
            hero->SetPosition({floor.x + x, wallY + layout::kFloorTop + kHalf + 0.3f});
            body->SetVelocity({0.0f, 0.0f});
            stats->health = stats->maxHealth;
            const int expBefore = Experience();
            Frames(kFallTicks);
            const engine::SceneObject* left = bottom.FindChild("Door");
            EXPECT_TRUE(left == nullptr || left->Destroyed()) << "the landing broke the door";
            EXPECT_LT(hero->Position().y, wallY - layout::kWallThickness / 2.0f)
                << "the hero fell through, at " << hero->Position().x - floor.x;
            EXPECT_EQ(Experience(), expBefore + 1) << "one experience point for the door";
        }
    }
}

}  // namespace
}  // namespace game
