#pragma once
// Where a door wall's door lies: the gap its "Door" child fills, and so the hole it leaves once
// broken. Read from the built wall, so that the placement rules that keep clear of doors follow
// the walls' templates wherever they put their doors.
#include <optional>

namespace engine {
class SceneObject;
}

namespace game {

// x from the wall's centre.
struct DoorGap {
    float left;
    float right;
    float Centre() const { return (left + right) / 2.0f; }
};

// Nothing for a solid wall, or once the door is gone.
std::optional<DoorGap> DoorGapOf(const engine::SceneObject& bottomWall);

}  // namespace game
