#include "game/run/camera_control.h"

#include "engine/scene_fixture.h"

namespace game {
namespace {

class CameraControlTest : public engine::testing::SceneTest {
protected:
    CameraControlTest() {
        hero = &scene->CreateObject("hero");
        camera = &scene->CreateObject("camera");
        control = &camera->Add<CameraControl>();
        control->player = engine::HandleTo(hero);
        Frame();  // start call
    }
    engine::SceneObject* hero;
    engine::SceneObject* camera;
    CameraControl* control;
};

TEST_F(CameraControlTest, ClosesAFifthOfTheGapPerTickAfterABlink) {
    camera->SetPosition({0, 0});
    hero->SetPosition({1.4f, 0});
    Frame();
    EXPECT_NEAR(camera->Position().x, 0.28f, 1e-5);
    Frame();
    EXPECT_NEAR(camera->Position().x, 0.28f + 0.224f, 1e-5);
    EXPECT_NEAR(camera->Position().y, 0.0f, 1e-6);
}

TEST_F(CameraControlTest, SitsOnTheTargetWhenTheStepCoversTheWholeGap) {
    control->horizontalOffset = 0.5f;
    control->smoothSpeed = 80.0f;  // t = 1.6, limited to 1
    hero->SetPosition({3, -70});
    Frame();
    EXPECT_NEAR(camera->Position().x, 3.5f, 1e-5);
    EXPECT_NEAR(camera->Position().y, -70.0f, 1e-5);
}

// The hero is a required reference: a camera without one is a wiring fault, loud in the builds
// with assertions; a release build leaves the camera where it is.
#ifndef NDEBUG
TEST_F(CameraControlTest, WithoutAHeroStopsTheDebugBuild) {
    scene->Destroy(*hero);
    EXPECT_DEATH(Frames(3), "scene reference player is not wired");
}
#else
TEST_F(CameraControlTest, WithoutAHeroStaysPut) {
    camera->SetPosition({2, 2});
    scene->Destroy(*hero);
    Frames(3);
    EXPECT_EQ(camera->Position(), (engine::Vec2{2, 2}));
}
#endif

}  // namespace
}  // namespace game
