// Once a sub-region step has destroyed the floors above the topmost live floor, that floor still
// has a ceiling: a hero who climbs back up through the doors he broke stays inside the tower.
// Played in the assembled game: the real generator, templates and physics.
#include <algorithm>
#include <string>

#include "content/tower/tower_layout.h"
#include "game/balances/currency_manager.h"
#include "game/run/run_fixture.h"

namespace game {
namespace {

namespace layout = content::tower_layout;

class TowerTopTest : public testing::RunTest {};

TEST_F(TowerTopTest, TheTopmostLiveFloorKeepsAClimbingHeroInside) {
    ui->currencyManager->energy = 5;
    ui->RestartButton();
    Frames(150);
    constexpr int kRestFloor = 20;
    tower->GenerateSubRegion(kRestFloor);
    Frames(10);
    const int top = kRestFloor - RegionGenerator::kFloorsPerRegion + 1;  // floor 11
    ASSERT_TRUE(tower->floors[1].Get());
    ASSERT_EQ(tower->floors[1]->Name(), "Floor " + std::to_string(top));
    const float centreY = -layout::kRoomHeight * static_cast<float>(top);
    const float ceiling = centreY + layout::kInteriorHeight / 2.0f;
    const float halfWidth = tower->CalculateRightBoundary(top) - layout::kWallThickness / 2.0f;
    const float half = hero_tuning::kColliderSize.x / 2.0f;
    int tries = 0;
    for (float x = -halfWidth + half + 0.05f; x < halfWidth - half; x += 0.2f, ++tries) {
        SCOPED_TRACE("x " + std::to_string(x));
        stats->health = stats->maxHealth;
        // Thrown up from under the ceiling, far harder than any jump.
        hero->SetPosition({x, ceiling - 0.5f});
        body->SetVelocity({0.0f, 20.0f});
        float highest = hero->Position().y;
        for (int i = 0; i < 30; ++i) {
            Frame();
            highest = std::max(highest, hero->Position().y);
        }
        EXPECT_LT(highest + hero_tuning::kColliderSize.y / 2.0f, ceiling + 0.05f)
            << "the hero went up out of floor " << top;
    }
    EXPECT_GT(tries, 30);
}

}  // namespace
}  // namespace game
