#pragma once
// The camera's size follows the width of the hero's floor: a narrow floor is seen close, so the
// tower fills a phone's screen; each wider region shows a little more, so the rooms beside the
// hero come into view. The size eases toward its target, never jumps, and the camera's place
// is left to CameraControl, which keeps following the hero.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class Camera;
}

namespace game {

class PlayerControl;
class RegionGenerator;

class CameraZoom : public engine::Component {
public:
    engine::Required<engine::Camera*> camera{this, "camera"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};  // the hero's floor
    engine::Required<RegionGenerator*> regionGenerator{this, "regionGenerator"};

    // Scene settings: the camera's half height over a floor of one room and over the widest
    // floors, and how fast the size closes its gap, per second.
    float narrowHalfHeight = 4.4f;
    float wideHalfHeight = 4.75f;
    float zoomSpeed = 1.5f;
    // Closer than this to its target (a fraction of a pixel at the screen's edge), the size
    // takes the target.
    static constexpr float kSettledGap = 0.002f;

    // The half height for a floor of that many rooms.
    float TargetHalfHeight(int rooms) const;

    void PhysicsTick(float dt) override;
};

}  // namespace game
