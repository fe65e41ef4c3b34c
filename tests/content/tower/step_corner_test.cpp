// The step's low block has no claws: it is jumped over. A hero pressed against its face who jumps
// toward it rises straight up the face, and wherever his jumps leave him, on the floor, on the
// block's top or on its corner, he must have his jumps back once he is at rest. Played in the
// assembled game with the real templates and physics, for every timing of three jumps the
// players used.
#include <cmath>
#include <string>

#include "content/tower/tower_layout.h"
#include "game/balances/currency_manager.h"
#include "game/run/run_fixture.h"

namespace game {
namespace {

namespace layout = content::tower_layout;

constexpr int kSettleTicks = 240;  // a hero over the low hurdle slides on a while
constexpr int kRestTicks = 5;

// The mid wall whose low block is crowned by an arc: the one a hero jumps over.
size_t StepVariant() {
    for (size_t i = 0; i < layout::kMidWalls.size(); ++i) {
        if (layout::kMidWalls[i].pieces[0].roundTop) return i;
    }
    return 0;
}

class StepCornerTest : public testing::RunTest {
protected:
    void Jump(bool right) {
        if (right) {
            ui->RightJumpButtonDown();
        } else {
            ui->LeftJumpButtonDown();
        }
    }
    bool AtRest() const {
        return std::abs(body->Velocity().x) < 0.01f && std::abs(body->Velocity().y) < 0.01f;
    }

    // Two rooms with the step between them, away from the tower; the hero in a run, so that his
    // contacts count.
    void BuildStep() {
        ui->currencyManager->energy = 5;
        ui->RestartButton();
        Frames(150);
        const float room = layout::kRoomWidth;
        const float wallY = floor.y - layout::kRoomHeight / 2.0f;
        for (float side : {-1.0f, 1.0f}) {
            scene->Clone(tower->sideWallPrefab, floor + engine::Vec2{side * room, 0.0f});
            scene->Clone(tower->bottomWallPrefab[0], {floor.x + side * room / 2.0f, wallY});
        }
        scene->Clone(tower->midWallPrefab[StepVariant()], floor);
        standing = wallY + layout::kFloorTop + hero_tuning::kColliderSize.y / 2.0f;
    }
    // Comes to rest within the settling time.
    bool Settle() {
        int still = 0;
        for (int i = 0; i < kSettleTicks && still < kRestTicks; ++i) {
            Frame();
            still = AtRest() ? still + 1 : 0;
        }
        return still == kRestTicks;
    }

    const engine::Vec2 floor{60.0f, -60.0f};
    const float face = layout::kMidWallWidth / 2.0f;
    float standing = 0.0f;  // the hero's height standing on the floor
};

TEST_F(StepCornerTest, AHeroAtRestBesideOrOnTheStepHasHisJumpsBack) {
    BuildStep();
    int perched = 0;  // tries that came to rest on the block
    for (bool right : {true, false}) {
        const float toward = right ? 1.0f : -1.0f;
        for (int second = 1; second <= 6; ++second) {
            for (int third = second + 4; third <= 26; ++third) {
                SCOPED_TRACE(std::string(right ? "right" : "left") + ", jumps at 0, " +
                             std::to_string(second) + " and " + std::to_string(third));
                // Pressed against the block's face, standing on the floor.
                hero->SetPosition(
                    {floor.x - toward * (face + hero_tuning::kColliderSize.x / 2.0f), standing});
                body->SetVelocity({toward, 0.0f});
                Frames(20);
                ASSERT_TRUE(AtRest());
                stats->health = stats->maxHealth;
                ASSERT_EQ(stats->jumpCount, stats->maxJumpCount);
                for (int tick = 0; tick <= third; ++tick) {
                    if (tick == 0 || tick == second || tick == third) Jump(right);
                    Frame();
                }
                ASSERT_TRUE(Settle()) << "came to rest at (" << hero->Position().x - floor.x << ", "
                                      << hero->Position().y - standing << ")";
                perched += hero->Position().y > standing + 0.3f;
                EXPECT_GT(stats->jumpCount, 0)
                    << "at rest at (" << hero->Position().x - floor.x << ", "
                    << hero->Position().y - standing << ") with no jump";
            }
        }
    }
    EXPECT_GT(perched, 0) << "some tries end on the block";
}

// Nor does the block hold a hero beside it in the air: let go against its face at any height
// below its top, he comes to rest on the floor (or, from just under the top, on the top).
TEST_F(StepCornerTest, NoHeightOfTheStepsFaceHoldsAHero) {
    BuildStep();
    const float top = layout::kMidWalls[StepVariant()].pieces[0].top;
    const float half = hero_tuning::kColliderSize.x / 2.0f;
    int steps = 0;
    for (float feet = 0.05f; feet < top; feet += 0.01f, ++steps) {
        SCOPED_TRACE("feet " + std::to_string(feet) + " above the floor");
        // As close to the face as the physics world keeps a body pressed against it.
        hero->SetPosition({floor.x - face - half - 0.015f, standing + feet});
        body->SetVelocity({0.0f, 0.0f});
        ASSERT_TRUE(Settle());
        const bool onTheFloor = std::abs(hero->Position().y - standing) < 0.02f;
        const bool onTheTop = std::abs(hero->Position().x - floor.x) < half;
        EXPECT_TRUE(onTheFloor || onTheTop) << "at rest at (" << hero->Position().x - floor.x
                                            << ", " << hero->Position().y - standing << ")";
    }
    EXPECT_GE(steps, static_cast<int>((top - 0.05f) / 0.01f) - 1) << "every centimetre of the face";
}

}  // namespace
}  // namespace game
