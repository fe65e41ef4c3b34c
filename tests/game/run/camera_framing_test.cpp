// Where the view puts the hero: high enough on the screen that the floor under the one he stands
// on, where the door he breaks drops him, shows above the move buttons, on a phone as on any
// window (the canvas is scaled whole). The real run of seed 7 goes down five floors; on each,
// once the camera has come to rest over the hero, the next floor's door lies wholly above the
// four buttons.
#include <algorithm>

#include "descent_fixture.h"
#include "support/canvas_rects.h"

namespace game {
namespace {

using testing_support::CanvasRectOf;
using testing_support::SpriteCanvasRect;

class CameraFramingTest : public testing::DescentTest {};

TEST_F(CameraFramingTest, TheNextFloorsDoorShowsAboveTheMoveButtons) {
    float buttonsTop = 0.0f;
    for (const char* name :
         {"LeftJumpButton", "LeftBlinkButton", "RightBlinkButton", "RightJumpButton"}) {
        const engine::Rect r = CanvasRectOf(*scene->Find(name));
        buttonsTop = std::max(buttonsTop, r.y + r.height);
    }
    ASSERT_GT(buttonsTop, 0.0f);
    const engine::Camera* camera = testing_support::GameCamera(*scene);
    ASSERT_NE(camera, nullptr);
    engine::SceneObject& cameraObject = camera->Object();
    int looked = 0;
    DescendTo(6, [&] {
        const int floor = control->currentFloor;
        const engine::SceneObject* door = DoorOf(floor + 1);
        if (!door) return;  // broken by the landing already
        ++looked;
        // Where the camera comes to rest a few tenths of a second later: on the hero.
        const engine::Vec2 easing = cameraObject.Position();
        cameraObject.SetPosition(hero->Position());
        const engine::Rect r = SpriteCanvasRect(*camera, *door);
        cameraObject.SetPosition(easing);
        EXPECT_GE(r.y, buttonsTop) << "floor " << floor + 1 << "'s door, from floor " << floor
                                   << ", the hero at " << hero->Position().y;
        EXPECT_LE(r.y + r.height, 1920.0f);
    });
    EXPECT_GE(looked, 4);
}

}  // namespace
}  // namespace game
