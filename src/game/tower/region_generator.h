#pragma once
// The tower of a run and its horizontal limits.
//
// The tower is a stack of floors in regions of ten (nine ordinary floors, then a rest floor);
// region k is k rooms wide, at most ten. Restart builds floors 1 … 30. Entering rest floor c
// (c ≥ 20) runs the sub-region step: the ten floors of the region above the hero's go, the
// table's entries move up by ten, and the region below the next one is built (floors c + 11 …
// c + 20), so thirty floors always exist around the hero.
//
// Everything of a floor is a child of its floor container ("Floor <n>"), and every floor
// container is a child of the region container ("Region"), so destroying either removes what
// lies on it. The floor table (`floors`) holds the thirty live floors from the top down in
// entries 1 … 30; entry 0 is never filled.
//
// The sub-region step rolls and builds its ten floors at once, but builds them switched off and
// switches them on one per physics tick from the second tick after the step on, from the top:
// what a floor costs when it comes into play (its bodies entering the physics world, its
// components starting) is spread over ten ticks and kept out of the step's own frame, even when
// that frame runs two ticks. The new floors lie eleven floors and more below the hero, out of
// sight and out of reach for far longer than those eleven ticks.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {
class Camera;
}

namespace game {

class Screens;
class EnemyGenerator;
class DecorationGenerator;
class DirectionSignGenerator;
class PositionGenerator;
class StoryMenu;

class RegionGenerator : public engine::Component {
public:
    static constexpr int kFloorTableSize = 31;  // entries 0 … 30
    static constexpr int kFloorsPerRegion = 10;
    static constexpr int kMaxRooms = 10;
    static constexpr int kDoorWallVariants = 4;     // bottomWall1Prefab … bottomWall4Prefab
    static constexpr int kMidWallVariants = 4;      // midWall0Prefab … midWall3Prefab
    static constexpr int kCoverWallsUpTo = 100;     // deeper regions are all ten rooms wide
    static constexpr float kUpgradeSpread = 1.35f;  // chest and merchant x: wall x ± this
    static constexpr float kChestHeight = 0.25f;
    static constexpr float kMerchantHeight = 0.33f;
    static constexpr float kUpgradeChance = 0.8f;  // a draw at or above this places the piece

    engine::Required<engine::SceneObject*> playerReference{this, "playerReference"};
    // Handed on to the bottom walls, which hand it to their slimes.
    engine::Required<Screens*> uiManager{this, "uiManager"};
    // Weak handles to the live floors; entry 0 is never filled.
    engine::Optional<std::vector<engine::ObjectHandle>> floors{this, "floors"};
    engine::Required<engine::Camera*> mainCamera{this, "mainCamera"};
    engine::Required<EnemyGenerator*> enemyGenerator{this, "enemyGenerator"};
    engine::Required<DecorationGenerator*> decorationGenerator{this, "decorationGenerator"};
    engine::Required<DirectionSignGenerator*> directionSignGenerator{this,
                                                                     "directionSignGenerator"};
    engine::Required<PositionGenerator*> positionGenerator{this, "positionGenerator"};
    engine::Required<StoryMenu*> storyMenu{this, "storyMenu"};
    // No generation places the two upgrade pickups, so the scene has no template for them.
    engine::Optional<engine::Template> maxHealthUpgradePrefab{this, "maxHealthUpgradePrefab"};
    engine::Optional<engine::Template> maxJumpCountUpgradePrefab{this, "maxJumpCountUpgradePrefab"};
    engine::Required<engine::Template> chestPrefab{this, "chestPrefab"};
    engine::Required<engine::Template> merchantPrefab{this, "merchantPrefab"};
    engine::Required<engine::Template> sideWallPrefab{this, "sideWallPrefab"};
    engine::Required<engine::Template> leftCoverWallPrefab{this, "leftCoverWallPrefab"};
    engine::Required<engine::Template> rightCoverWallPrefab{this, "rightCoverWallPrefab"};
    // bottomWall0Prefab … bottomWall4Prefab
    engine::Required<std::array<engine::Template, 1 + kDoorWallVariants>> bottomWallPrefab{
        this, "bottomWallPrefab"};
    // midWall0Prefab … midWall3Prefab
    engine::Required<std::array<engine::Template, kMidWallVariants>> midWallPrefab{this,
                                                                                   "midWallPrefab"};
    engine::Required<engine::Template> backWallPrefab{this, "backWallPrefab"};
    engine::Required<engine::Template> restFloorPrefab{this, "restFloorPrefab"};
    // Ours: the roof laid over the topmost live floor once the sub-region step has destroyed the
    // floors above it, one piece a room wide per room.
    engine::Required<engine::Template> towerLidPrefab{this, "towerLidPrefab"};
    float roomHeightMultiplier = 0.0f;
    float cornerX = 0.0f;
    float cornerY = 0.0f;
    float roomWidth = 0.0f;
    float roomHeight = 0.0f;
    int doorNum = 0;
    // Made by every run start; the lobby before the first run has no tower.
    engine::Optional<engine::ObjectHandle> region{this, "region"};

    engine::Template& bottomWall0Prefab() { return bottomWallPrefab[0]; }
    engine::Template& bottomWall1Prefab() { return bottomWallPrefab[1]; }
    engine::Template& bottomWall2Prefab() { return bottomWallPrefab[2]; }
    engine::Template& bottomWall3Prefab() { return bottomWallPrefab[3]; }
    engine::Template& bottomWall4Prefab() { return bottomWallPrefab[4]; }
    engine::Template& midWall0Prefab() { return midWallPrefab[0]; }
    engine::Template& midWall1Prefab() { return midWallPrefab[1]; }
    engine::Template& midWall2Prefab() { return midWallPrefab[2]; }
    engine::Template& midWall3Prefab() { return midWallPrefab[3]; }

    void EarlyStart() override;
    void PhysicsTick(float dt) override;

    void Restart();
    void GenerateSubRegion(int currentFloor);
    float CalculateLeftBoundary(int currentFloor) const;
    float CalculateRightBoundary(int currentFloor) const;
    // Rooms of floor f: 1 for floors up to 10 (and above the tower), then one more per region,
    // at most ten.
    static int RoomsOfFloor(int floor);

    void GenerateInitialFloors1(int numOfRooms, int a, int b);
    void GenerateInitialFloors2(int numOfRooms, int a, int b);
    void GenerateFloors(int numOfRooms, int a, int b);
    void GenerateInitialRestFloor(int numOfRooms, int a, int b);
    void GenerateRestFloor(int numOfRooms, int a, int b);

    void GenerateRegion();
    void GenerateSideWalls(engine::SceneObject& floor, int floorNum, int numOfRooms);
    void GenerateCoverWalls(engine::SceneObject& floor, int floorNum, int numOfRooms);
    void CloseTheTop(int floorNum);
    void GenerateBottomWalls(engine::SceneObject& floor, int floorNum, int numOfRooms);
    void GenerateRestBottomWalls(engine::SceneObject& floor, int floorNum, int numOfRooms);
    void GenerateMidWalls(engine::SceneObject& floor, int floorNum, int numOfRooms);
    void GenerateUpgrade(engine::SceneObject& floor, engine::SceneObject& bottomWall);
    void GenerateChest(engine::SceneObject& floor, engine::SceneObject& bottomWall);
    void GenerateMerchant(engine::SceneObject& floor, engine::SceneObject& bottomWall);
    // Switches on every floor of the last sub-region step that is still off.
    void SwitchOnBuiltFloors();

private:
    enum class FloorKind { Ordinary, Rest };

    // Builds floors a … b; floor n goes into table entry n + entryShift.
    void BuildFloors(FloorKind kind, int numOfRooms, int a, int b, int entryShift);
    void BuildBottomWalls(FloorKind kind, engine::SceneObject& floor, int floorNum, int numOfRooms);
    void PlaceUpgrade(const engine::Template& piece, float height, engine::SceneObject& floor,
                      engine::SceneObject& bottomWall);
    void RegisterDoorWall(engine::SceneObject& doorWall);
    float RoomCentreX(int room, int numOfRooms) const;
    // Where the hero drops into floor n: under the door of the floor above, if it is built.
    std::optional<float> LandingX(int floorNum) const;
    void SwitchOnNextFloor();

    // The floors of the last sub-region step still to be switched on, from the top; weak
    // handles, since a restart removes them with the region.
    engine::Optional<std::vector<engine::ObjectHandle>> floorsToSwitchOn_{this, "floorsToSwitchOn"};
    size_t nextFloorToSwitchOn_ = 0;
    int ticksBeforeSwitchingOn_ = 0;
    bool buildSwitchedOff_ = false;  // set while the sub-region step builds
};

}  // namespace game
