#include "game/tower/enemy_generator.h"

#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/goblin_rider_movement_stopper.h"
#include "game/inhabitants/enemies/skeleton_archer.h"
#include "game/inhabitants/enemies/skeleton_shield.h"
#include "game/inhabitants/enemies/slime.h"
#include "game/tower/door_gap.h"

namespace game {

namespace {

// Hands the hero (into the enemy's own field for him) and the screens to the enemy of kind E on
// `root`, if it is one: 1 when it is.
template <class E, class HeroField>
int HandOver(engine::SceneObject& root, HeroField E::*heroField, engine::SceneObject* hero,
             Screens* screens) {
    auto* enemy = root.Get<E>();
    if (!enemy) return 0;
    enemy->*heroField = hero;
    enemy->uiManager = screens;
    return 1;
}

}  // namespace

void EnemyGenerator::GenerateEnemy(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                                   engine::Vec2 posOffset, Landing landing) {
    engine::Random& random = GetScene().Random().gameplay;
    if (random.Value() < kEnemyChance) return;
    const bool landingRoom = landing == Landing::HeroLandsHere;
    switch (random.Range(1, 4)) {
        case kSkeletonShieldRoll:
            if (!landingRoom) GenerateSkeletonShield(floor, bottomWall, posOffset);
            break;
        case kGoblinRiderRoll:
            if (!landingRoom) GenerateGoblinRider(floor, bottomWall, posOffset);
            break;
        case kSkeletonArcherRoll:
            GenerateSkeletonArcher(floor, bottomWall, posOffset);
            break;
        default:
            break;
    }
}

void EnemyGenerator::GenerateSkeletonArcher(engine::SceneObject& floor,
                                            engine::SceneObject& bottomWall, engine::Vec2) {
    engine::Random& random = GetScene().Random().gameplay;
    // For a bottom wall at (0, -8.25) the archer lands with x between -0.7 and 0.7 and y between
    // -7.25 and -5.6.
    const float s = random.Range(-kArcherSpread, kArcherSpread);
    const float t = random.Range(kArcherLow, kArcherHigh);
    Place(skeletonArcherPrefab, floor, bottomWall.Position() + engine::Vec2{s, t});
}

void EnemyGenerator::GenerateGoblinRider(engine::SceneObject& floor,
                                         engine::SceneObject& bottomWall, engine::Vec2) {
    Place(goblinRiderPrefab, floor, bottomWall.Position() + kGoblinRiderOffset);
}

void EnemyGenerator::GenerateSkeletonShield(engine::SceneObject& floor,
                                            engine::SceneObject& bottomWall, engine::Vec2) {
    engine::SceneObject& root =
        Place(skeletonShieldPrefab, floor, bottomWall.Position() + kSkeletonShieldOffset);
    auto* shield = root.Get<SkeletonShield>();
    if (const std::optional<DoorGap> gap = DoorGapOf(bottomWall); gap && shield)
        shield->KeepOffGap(gap->left, gap->right);
}

engine::SceneObject& EnemyGenerator::Place(const engine::Template& enemy,
                                           engine::SceneObject& parent, engine::Vec2 at) {
    engine::SceneObject& root = GetScene().Clone(enemy, at, &parent);
    engine::SceneObject* hero = playerReference;
    const int handed = HandOver(root, &SkeletonArcher::player, hero, uiManager) +
                       HandOver(root, &GoblinRiderMovementStopper::player, hero, uiManager) +
                       HandOver(root, &SkeletonShield::playerRef, hero, uiManager) +
                       HandOver(root, &Slime::player, hero, uiManager);
    engine::ReferenceWired(handed == 1, "one enemy on the template's root", __FILE__, __LINE__);
    return root;
}

}  // namespace game
