#pragma once
// Keeps the door walls of the tower in the order they were built (one per floor) and can put a
// sign on the floor below each door, pointing toward the next floor's door. The region
// generator fills `bottomWalls` and clears the signs of the previous tower; it never calls
// GenerateDirectionSigns itself.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace game {

class DirectionSignGenerator : public engine::Component {
public:
    static constexpr float kSignDrop = 2.95f;  // sign y: this far below the door wall
    static constexpr float kNearX = 0.5f;      // sign x: door x ± a draw in [kNearX, kFarX]
    static constexpr float kFarX = 1.2f;

    // Weak handles into the tower: a floor that is gone takes its door wall with it, and a sign
    // may be gone too.
    engine::Optional<std::vector<engine::ObjectHandle>> bottomWalls{this, "bottomWalls"};
    engine::Optional<std::vector<engine::ObjectHandle>> directionSigns{this, "directionSigns"};
    engine::Required<engine::Template> directionSignPrefab{this, "directionSignPrefab"};

    void GenerateDirectionSigns();
};

}  // namespace game
