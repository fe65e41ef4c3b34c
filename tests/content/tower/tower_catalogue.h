#pragma once
// The tower's real templates, as the search knows its pieces: by the names their clones carry.
#include <optional>
#include <string>

#include "content/tower/tower_templates.h"

namespace content::search {

// The smallest jump budget a character starts a run with: what the proof allows the hero.
inline constexpr int kHeroJumps = 2;

const TowerTemplates& TowerPieces();
// The solid piece (a wall of a floor, or the tower's top) with this name; null for anything else.
const engine::Template* TemplateNamed(const std::string& name);
// The door's x in a door wall, from the wall's centre.
std::optional<float> DoorOf(const std::string& name);
// How far a piece reaches to each side of its place.
float HalfReach(const std::string& name);

}  // namespace content::search
