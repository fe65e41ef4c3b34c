#include "game/tower/door_gap.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/piece_names.h"

namespace game {

std::optional<DoorGap> DoorGapOf(const engine::SceneObject& bottomWall) {
    const engine::SceneObject* door = bottomWall.FindChild(pieces::kDoor);
    if (!door || door->Destroyed()) return std::nullopt;
    // The door fills its gap: its widest box is the hole it leaves.
    float width = 0.0f;
    for (const auto& component : door->Components()) {
        const auto* box = engine::ComponentCast<engine::Collider>(component.get());
        if (box && !component->Destroyed() && box->GetShape().kind == engine::ShapeKind::Box)
            width = std::max(width, box->GetShape().size.x);
    }
    if (width <= 0.0f) return std::nullopt;
    const float x = door->Position().x - bottomWall.Position().x;
    return DoorGap{x - width / 2.0f, x + width / 2.0f};
}

}  // namespace game
