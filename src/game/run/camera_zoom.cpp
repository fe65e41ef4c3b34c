#include "game/run/camera_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/references.h"
#include "game/run/player_control.h"
#include "game/tower/region_generator.h"

namespace game {

float CameraZoom::TargetHalfHeight(int rooms) const {
    const float widest = static_cast<float>(RegionGenerator::kMaxRooms - 1);
    const float t = std::clamp(static_cast<float>(rooms - 1) / widest, 0.0f, 1.0f);
    return narrowHalfHeight + (wideHalfHeight - narrowHalfHeight) * t;
}

void CameraZoom::PhysicsTick(float dt) {
    REQUIRE_REF(camera);
    REQUIRE_REF(playerControl);
    REQUIRE_REF(regionGenerator);
    if (regionGenerator->roomWidth <= 0.0f) return;  // before the tower's geometry is set
    const int floor = playerControl->currentFloor;
    const float width = regionGenerator->CalculateRightBoundary(floor) -
                        regionGenerator->CalculateLeftBoundary(floor);
    const int rooms = static_cast<int>(width / regionGenerator->roomWidth + 0.5f);
    const float target = TargetHalfHeight(rooms);
    // Easing alone never arrives: the size would keep changing by fractions of a pixel for
    // seconds, and every change redraws the frontend's sized copies of the tower's walls.
    if (std::abs(target - camera->halfHeight) <= kSettledGap) {
        camera->halfHeight = target;
        return;
    }
    const float t = std::clamp(zoomSpeed * dt, 0.0f, 1.0f);
    camera->halfHeight += (target - camera->halfHeight) * t;
}

}  // namespace game
