// The Amulet of True Sight's sign in a real run: standing anywhere on a floor, the hero's sign
// points to that floor's door.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_image.h"
#include "game/piece_names.h"
#include "game/run/player_control.h"
#include "game/shell/ui_manager.h"
#include "game/tower/region_generator.h"
#include "support/assembled_game.h"

namespace content {
namespace {

const engine::SceneObject* DoorWallOf(const engine::SceneObject& floor) {
    for (const auto& child : floor.Children()) {
        if (!child->Destroyed() && child->FindChild(game::pieces::kDoor)) return child.get();
    }
    return nullptr;
}

TEST(AmuletSignTest, PointsToTheDoorFromTheMiddleOfItsRoomOnEveryFloor) {
    engine::MemoryStore store;
    testing_support::AssembledGame game{store};
    engine::Scene& scene = game.Scene();
    scene.Step(engine::Scene::kPhysicsStep);
    engine::SceneObject* hero = scene.Find("Player");
    ASSERT_NE(hero, nullptr);
    auto* control = hero->Get<game::PlayerControl>();
    auto* body = hero->Get<engine::RigidBody>();
    static_cast<game::UIManager*>(control->uiManager.Get())->RestartButton();
    // The run starts a moment after the button, and its floors are switched on over a few ticks.
    for (int i = 0; i < 30; ++i) scene.Step(engine::Scene::kPhysicsStep);
    body->SetGravityScale(0.0f);
    const engine::SceneObject& sign = control->amuletOfTrueSightSign->Object();

    int pointedLeft = 0;
    int pointedRight = 0;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("floor " + std::to_string(n));
        const engine::SceneObject* floor = control->regionGenerator->floors[n].Get();
        ASSERT_NE(floor, nullptr);
        const engine::SceneObject* wall = DoorWallOf(*floor);
        ASSERT_NE(wall, nullptr);
        const float doorX = wall->FindChild(game::pieces::kDoor)->Position().x;
        // The middle of the door's room, a little above its floor: about a metre from the door.
        hero->SetPosition({wall->Position().x, wall->Position().y + 0.7f});
        body->SetVelocity({0.0f, 0.0f});
        for (int i = 0; i < 3; ++i) scene.Step(engine::Scene::kPhysicsStep);
        const bool doorRight = doorX > hero->Position().x;
        // The sign's picture points left; mirrored, it points right.
        EXPECT_EQ(sign.LocalScale().x, doorRight ? -1.0f : 1.0f);
        (doorRight ? pointedRight : pointedLeft)++;
    }
    EXPECT_GT(pointedLeft, 0);
    EXPECT_GT(pointedRight, 0);
}

}  // namespace
}  // namespace content
