#pragma once
// Every spawn template of the tower, and the wiring of the four tower generators with them.
//
//   content::TowerTemplates t = content::MakeTowerTemplates(art, &sounds);
//   content::WireTower(t, regionGenerator, positionGenerator, decorationGenerator, signGenerator,
//                      enemyGenerator);
//
// or, for a scene that needs no other placement of the generators, AddTowerGenerators(host, t)
// puts all five on one object and wires them. The scene still sets the region generator's
// playerReference, uiManager, storyMenu and mainCamera, and the enemy generator's
// playerReference and uiManager.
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
class EnemyGenerator;
}  // namespace game

namespace content {

class Art;
class SoundBank;

// The names the hero, the bots and the tests know a piece by come from game/piece_names.h.
struct TowerTemplates {
    engine::Template sideWall;
    engine::Template leftCoverWall;
    engine::Template rightCoverWall;
    engine::Template towerTop;  // the shaft and roof over floor 1, placed once by the scene
    engine::Template towerLid;  // one room of roof over the topmost live floor, once the floors
                                // above it are gone
    std::array<engine::Template, 5> bottomWall;  // 0: solid; 1 … 4: door walls
    std::array<engine::Template, 4> midWall;
    engine::Template backWall;
    engine::Template restFloor;
    engine::Template chest;
    engine::Template merchant;
    engine::Template torch;
    engine::Template candle4;
    engine::Template candle5;
    engine::Template decoration07;
    std::array<engine::Template, 4> banner;  // banner_1, banner_2, banner_4, banner_5
    engine::Template directionSign;
    game::ParticleVariants flameParticle;  // the flame diamond's burst
    engine::Template roomCoin;             // the coins lying in rooms
    engine::Template stompCoin;            // the coin a stomped enemy drops
    engine::Template slimePiece;
    engine::Template slime;  // a slime on its own, as the slime slots hold one
    engine::Template arrow;
    engine::Template skeletonArcher;  // the enemies the enemy generator places
    engine::Template goblinRider;
    engine::Template skeletonShield;
};

// The templates draw with the art's sprites and play the bank's sounds, so the SpriteLibrary and
// the SoundBank must outlive them. Without a bank the enemies and the stomp are silent.
TowerTemplates MakeTowerTemplates(const Art& art, const SoundBank* sounds = nullptr);

void WireTower(const TowerTemplates& templates, game::RegionGenerator& regionGenerator,
               game::PositionGenerator& positionGenerator,
               game::DecorationGenerator& decorationGenerator,
               game::DirectionSignGenerator& directionSignGenerator,
               game::EnemyGenerator& enemyGenerator);

struct TowerGenerators {
    game::RegionGenerator* regionGenerator = nullptr;
    game::PositionGenerator* positionGenerator = nullptr;
    game::DecorationGenerator* decorationGenerator = nullptr;
    game::DirectionSignGenerator* directionSignGenerator = nullptr;
    game::EnemyGenerator* enemyGenerator = nullptr;
};

// Adds the five generators to `host` (position generator first, so its grid exists before the
// region generator can ask for spots) and wires them with `templates`.
TowerGenerators AddTowerGenerators(engine::SceneObject& host, const TowerTemplates& templates);

}  // namespace content
