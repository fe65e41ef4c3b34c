#pragma once
// At most one enemy in a room of an ordinary floor: with probability one half none; otherwise a
// skeleton archer, a goblin rider or a skeleton shield, each as likely. The archer hangs at a
// random spot over the room's middle; rider and shield stand on the floor, centred. Every enemy
// is a child of its floor and is handed the hero and the screen manager on its root.
//
// Two rules keep a landing fair and a door open. The room the hero drops into from the door
// above gets no rider and no shield: the draws are made as everywhere, but such a roll places
// nothing there, so the first room of every floor is the player's to read and the rest of the
// tower is rolled exactly as it would be otherwise. And a shield on a door wall keeps off the
// door's gap, so it never stands over the hole.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"

namespace engine {
class References;
class SceneObject;
}  // namespace engine

namespace game {

class Screens;

class EnemyGenerator : public engine::Component {
public:
    static constexpr float kEnemyChance = 0.5f;  // a draw below this places no enemy
    static constexpr int kSkeletonArcherRoll = 1;
    static constexpr int kGoblinRiderRoll = 2;
    static constexpr int kSkeletonShieldRoll = 3;
    static constexpr float kArcherSpread = 0.7f;  // archer x: bottom wall x ± this
    static constexpr float kArcherLow = 1.0f;     // archer y: this to kArcherHigh above the wall
    static constexpr float kArcherHigh = 2.65f;
    static constexpr engine::Vec2 kGoblinRiderOffset{0.0f, 0.35f};
    static constexpr engine::Vec2 kSkeletonShieldOffset{0.0f, 0.314f};

    engine::Required<engine::SceneObject*> playerReference{this, "playerReference"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Template skeletonArcherPrefab;
    engine::Template goblinRiderPrefab;
    engine::Template slimePrefab;  // no placement uses it
    engine::Template skeletonShieldPrefab;

    enum class Landing { Elsewhere, HeroLandsHere };

    void GenerateEnemy(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                       engine::Vec2 posOffset, Landing landing = Landing::Elsewhere);
    void GenerateSkeletonArcher(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                                engine::Vec2 posOffset);
    void GenerateGoblinRider(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                             engine::Vec2 posOffset);
    void GenerateSkeletonShield(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                                engine::Vec2 posOffset);

    // Clones an enemy template at a world position as a child of `parent` and hands the enemy on
    // its root the hero and the screen manager: the one way every enemy enters the tower. A
    // template whose root holds no enemy, or two, is a wiring fault (reported like REQUIRE_REF).
    engine::SceneObject& Place(const engine::Template& enemy, engine::SceneObject& parent,
                               engine::Vec2 at);
};

}  // namespace game
