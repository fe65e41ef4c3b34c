#pragma once
// Every spawn template of the tower, and the wiring of the four tower generators with them.
//
//   content::TowerTemplates t = content::MakeTowerTemplates(art);
//   content::WireTower(t, regionGenerator, positionGenerator, decorationGenerator, signGenerator);
//
// or, for a scene that needs no other placement of the generators, AddTowerGenerators(host, t)
// puts all four on one object and wires them. The scene still sets the region generator's
// playerReference, uiManagerReference, storyMenu, mainCamera and enemyGenerator.
#include <array>

#include "engine/scene/template.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace engine {
class SceneObject;
}

namespace game {
class RegionGenerator;
class PositionGenerator;
class DecorationGenerator;
class DirectionSignGenerator;
}  // namespace game

namespace content {

class Art;

struct TowerTemplates {
    engine::Template sideWall;
    engine::Template leftCoverWall;
    engine::Template rightCoverWall;
    std::array<engine::Template, 5> bottomWall;  // 0: solid; 1 … 4: door walls
    std::array<engine::Template, 4> midWall;
    engine::Template backWall;
    engine::Template restFloor;  // clones: "Rest Floor(Clone)"
    engine::Template chest;      // clones: "Chest(Clone)"
    engine::Template merchant;   // clones: "Merchant(Clone)"
    engine::Template torch;
    engine::Template candle4;
    engine::Template candle5;
    engine::Template decoration07;
    std::array<engine::Template, 4> banner;  // banner_1, banner_2, banner_4, banner_5
    engine::Template directionSign;
    game::ParticleVariants flameParticle;  // the flame diamond's burst
    engine::Template roomCoin;   // "Coin_": the coins lying in rooms (clones "Coin_(Clone)")
    engine::Template stompCoin;  // "Coin": the coin a stomped enemy drops (clones "Coin(Clone)")
};

// The templates draw with the art's sprites, so its SpriteLibrary must outlive them.
TowerTemplates MakeTowerTemplates(const Art& art);

void WireTower(const TowerTemplates& templates, game::RegionGenerator& regionGenerator,
               game::PositionGenerator& positionGenerator,
               game::DecorationGenerator& decorationGenerator,
               game::DirectionSignGenerator& directionSignGenerator);

struct TowerGenerators {
    game::RegionGenerator* regionGenerator = nullptr;
    game::PositionGenerator* positionGenerator = nullptr;
    game::DecorationGenerator* decorationGenerator = nullptr;
    game::DirectionSignGenerator* directionSignGenerator = nullptr;
};

// Adds the four generators to `host` (position generator first, so its grid exists before the
// region generator can ask for spots) and wires them with `templates`.
TowerGenerators AddTowerGenerators(engine::SceneObject& host, const TowerTemplates& templates);

}  // namespace content
