#include "content/tower/tower_catalogue.h"

#include <limits>

#include "content/art/art.h"
#include "content/tower/tower_layout.h"
#include "engine/render/sprite.h"

namespace content::search {

namespace L = tower_layout;

const TowerTemplates& TowerPieces() {
    static engine::SpriteLibrary library;
    static const Art art(library);
    static const TowerTemplates templates = MakeTowerTemplates(art);
    return templates;
}

const engine::Template* TemplateNamed(const std::string& name) {
    const TowerTemplates& t = TowerPieces();
    for (const engine::Template* candidate :
         {&t.sideWall, &t.leftCoverWall, &t.rightCoverWall, &t.towerTop, &t.towerLid}) {
        if (candidate->name == name) return candidate;
    }
    for (const engine::Template& candidate : t.bottomWall) {
        if (candidate.name == name) return &candidate;
    }
    for (const engine::Template& candidate : t.midWall) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

std::optional<float> DoorOf(const std::string& name) {
    const TowerTemplates& t = TowerPieces();
    // Variant 0 is skipped and so yields no door. The two tables sit one apart: bottomWall[1]
    // takes its door from kDoorWalls[0].
    for (size_t v = 1; v < t.bottomWall.size(); ++v) {
        if (t.bottomWall[v].name == name) return L::kDoorWalls[v - 1].doorX;
    }
    return std::nullopt;
}

float HalfReach(const std::string& name) {
    // With an infinite reach, no sideways distance puts a place beyond the top.
    if (name == TowerPieces().towerTop.name) return std::numeric_limits<float>::infinity();
    if (name == TowerPieces().sideWall.name) return L::kWallThickness / 2.0f;
    if (name.rfind("Mid Wall", 0) == 0) return L::kMidWallWidth / 2.0f;
    return L::kRoomWidth / 2.0f;  // bottom and cover walls
}

}  // namespace content::search
