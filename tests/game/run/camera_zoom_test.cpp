// The camera's size on a portrait phone: the assembled game's camera, over every width of floor,
// keeps the hero at least 40 pixels tall on a 360 x 640 window, lets floor 1's tower fill most
// of the width, and eases from one size to the next without a jump.
#include "game/run/camera_zoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "game/run/player_control.h"
#include "game/tower/region_generator.h"

namespace game {
namespace {

constexpr float kWindowHeight = 640.0f;
constexpr float kHeroHeight = 0.6f;            // the hero's picture, in world units
constexpr float kTowerOneWidth = 3.6f + 0.4f;  // floor 1 with its side walls

float PixelsOnPhone(float worldHeight, float halfHeight) {
    return worldHeight * engine::Canvas::kHeight / (2.0f * halfHeight) * kWindowHeight /
           engine::Canvas::kHeight;
}

class CameraZoomTest : public ::testing::Test {
protected:
    CameraZoomTest() {
        log.SetEchoToStderr(false);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 3});
        scene = loaded.scene.get();
        scene->Step(engine::Scene::kPhysicsStep);
        zoom = scene->Find("Main Camera")->Get<CameraZoom>();
    }
    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;
    engine::Scene* scene = nullptr;
    CameraZoom* zoom = nullptr;
};

TEST_F(CameraZoomTest, TheHeroStaysFortyPixelsTallOnEveryFloorWidth) {
    ASSERT_NE(zoom, nullptr);
    for (int rooms = 1; rooms <= RegionGenerator::kMaxRooms; ++rooms) {
        SCOPED_TRACE(rooms);
        EXPECT_GE(PixelsOnPhone(kHeroHeight, zoom->TargetHalfHeight(rooms)), 40.0f);
    }
    const float narrow = zoom->TargetHalfHeight(1);
    const float viewWidth = 2.0f * narrow * engine::Camera::kAspect;
    EXPECT_GT(kTowerOneWidth / viewWidth, 0.75f) << "floor 1 fills most of the width";
    EXPECT_LT(kTowerOneWidth / viewWidth, 1.0f) << "and shows both its walls";
    EXPECT_GT(zoom->TargetHalfHeight(10), narrow) << "wide floors are seen from further";
    EXPECT_EQ(zoom->camera->halfHeight, narrow) << "the game starts at floor 1's size";
}

TEST_F(CameraZoomTest, TheSizeEasesTowardAWiderFloor) {
    engine::Camera& camera = *zoom->camera;
    zoom->playerControl->currentFloor = 95;  // ten rooms
    const float target = zoom->TargetHalfHeight(10);
    float before = camera.halfHeight;
    float largestStep = 0.0f;
    for (int i = 0; i < 300; ++i) {
        zoom->PhysicsTick(engine::Scene::kPhysicsStep);
        largestStep = std::max(largestStep, camera.halfHeight - before);
        before = camera.halfHeight;
    }
    EXPECT_EQ(camera.halfHeight, target) << "and comes to rest on it";
    EXPECT_LT(largestStep, 0.02f) << "no jump";
}

}  // namespace
}  // namespace game
