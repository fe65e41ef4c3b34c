#include "game/tower/region_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/balances/save_keys.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/decoration_generator.h"
#include "game/tower/direction_sign_generator.h"
#include "game/tower/door_gap.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/position_generator.h"
#include "game/tower/side_wall.h"

namespace game {

namespace {

// The build of a run's first thirty floors, in order.
enum class Build { InitialFloors1, InitialRestFloor, InitialFloors2, Floors, RestFloor };
// One batch of the plan: floors a to b, both included, each `rooms` rooms wide. The widths must
// agree with RoomsOfFloor, which the boundary methods use.
struct RegionStep {
    Build build;
    int rooms;
    int a;
    int b;
};
// Rows run from the top down because door walls are registered in build order, and a sign compares
// each door with the one registered after it.
constexpr std::array<RegionStep, 6> kRegionBuild{{
    {Build::InitialFloors1, 1, 1, 9},
    {Build::InitialRestFloor, 1, 10, 10},
    {Build::InitialFloors2, 2, 11, 19},
    {Build::InitialRestFloor, 2, 20, 20},
    {Build::Floors, 3, 21, 29},
    {Build::RestFloor, 3, 30, 30},
}};

// Where the batch builders put their floors: entry n − a + first (the initial ones keep n).
constexpr int kFloorsFirstEntry = 21;
constexpr int kRestFloorEntry = 30;
// Entries 1 … 10 go at a sub-region step; 11 … 30 move up by ten.
constexpr int kEntriesKept = 20;

constexpr int kFirstSubRegionFloor = 20;
// The tick after a sub-region step switches on no floor of it (see the header).
constexpr int kTicksBeforeSwitchingOn = 1;
constexpr int kNoSlimeFloorDigit = 9;  // floors 9, 19, 29, … have no slimes
constexpr int kHeroStartFloor = 1;
// A player who has never reached the first rest floor (the store's best floor) meets no thorn on
// the floors above it: the first region of the first runs teaches the moves, the doors and the
// drain, and a thorn costs a fifth of the health before the player has learnt to jump it.
constexpr int kGentleUntilBestFloor = 10;

void DestroyIfLive(engine::Scene& scene, const engine::ObjectHandle& handle) {
    if (engine::SceneObject* o = handle.Get()) scene.Destroy(*o);
}

// Setting a scale re-places the whole piece in the physics world, so it is only set when the
// template left a different one.
void SetUnitScale(engine::SceneObject& piece) {
    if (piece.LocalScale() != engine::Vec2{1.0f, 1.0f}) piece.SetLocalScale({1.0f, 1.0f});
}

}  // namespace

// Room sizes are zero until this runs, so it must come before a build, or the pieces would pile up
// around x = 0. The room height comes out as 0.5 * 6.6 = 3.3.
void RegionGenerator::EarlyStart() {
    roomHeightMultiplier = 0.5f;
    cornerX = 1.8f;
    cornerY = 3.3f;
    roomWidth = 3.6f;
    roomHeight = roomHeightMultiplier * 6.6f;
    floors.resize(kFloorTableSize);
}

// The old container is destroyed before GenerateRegion overwrites its handle, the only link to it
// kept here. Emptying the switch-on list drops floors that went with that container.
void RegionGenerator::Restart() {
    DestroyIfLive(GetScene(), region);
    floorsToSwitchOn_.clear();
    nextFloorToSwitchOn_ = 0;
    GenerateRegion();
}

// A sub-region step sets the wait to 1, so the first tick only counts down, the second switches on
// the first new floor and the eleventh switches on the tenth.
void RegionGenerator::PhysicsTick(float /*dt*/) {
    if (ticksBeforeSwitchingOn_ > 0) {
        --ticksBeforeSwitchingOn_;
        return;
    }
    SwitchOnNextFloor();
}

// The index advances even when the floor is gone, so a dead handle costs one tick and cannot stall
// the floors after it.
void RegionGenerator::SwitchOnNextFloor() {
    if (nextFloorToSwitchOn_ >= floorsToSwitchOn_.size()) return;
    if (engine::SceneObject* floor = floorsToSwitchOn_[nextFloorToSwitchOn_].Get())
        floor->SetActive(true);
    ++nextFloorToSwitchOn_;
}

// Clearing the list and the index together lets the next step start counting from its own first
// floor.
void RegionGenerator::SwitchOnBuiltFloors() {
    while (nextFloorToSwitchOn_ < floorsToSwitchOn_.size()) SwitchOnNextFloor();
    floorsToSwitchOn_.clear();
    nextFloorToSwitchOn_ = 0;
}

// Signs are cloned without a parent, so destroying the region does not take them along and they
// are removed one by one. Resetting doorNum makes the first door of the new tower cut the wall
// list back to one entry.
void RegionGenerator::GenerateRegion() {
    REQUIRE_REF(directionSignGenerator);
    engine::Scene& scene = GetScene();
    for (const engine::ObjectHandle& sign : directionSignGenerator->directionSigns)
        DestroyIfLive(scene, sign);
    doorNum = 0;
    engine::SceneObject& container = scene.CreateObject("Region");
    container.SetStatic(true);
    region = engine::HandleTo(&container);
    floors.resize(kFloorTableSize);
    for (const engine::ObjectHandle& entry : floors) DestroyIfLive(scene, entry);
    for (const RegionStep& step : kRegionBuild) {
        switch (step.build) {
            case Build::InitialFloors1:
                GenerateInitialFloors1(step.rooms, step.a, step.b);
                break;
            case Build::InitialFloors2:
                GenerateInitialFloors2(step.rooms, step.a, step.b);
                break;
            case Build::InitialRestFloor:
                GenerateInitialRestFloor(step.rooms, step.a, step.b);
                break;
            case Build::Floors:
                GenerateFloors(step.rooms, step.a, step.b);
                break;
            case Build::RestFloor:
                GenerateRestFloor(step.rooms, step.a, step.b);
                break;
        }
    }
}

void RegionGenerator::GenerateSubRegion(int currentFloor) {
    const int c = currentFloor;
    if (c < kFirstSubRegionFloor) return;
    SwitchOnBuiltFloors();
    floors.resize(kFloorTableSize);
    for (int i = 1; i <= kFloorsPerRegion; ++i)
        DestroyIfLive(GetScene(), floors[static_cast<size_t>(i)]);
    for (int i = 1; i <= kEntriesKept; ++i) {
        floors[static_cast<size_t>(i)] = floors[static_cast<size_t>(i + kFloorsPerRegion)];
    }
    CloseTheTop(c - kFloorsPerRegion + 1);
    const int rooms = std::min(c / kFloorsPerRegion + 2, kMaxRooms);
    buildSwitchedOff_ = true;
    GenerateFloors(rooms, c + 11, c + 19);
    GenerateRestFloor(rooms, c + 20, c + 20);
    buildSwitchedOff_ = false;
    ticksBeforeSwitchingOn_ = kTicksBeforeSwitchingOn;
}

// Subtracting 1 keeps a rest floor in the region it closes: floor 20 gives 19 / 10 + 1 = 2 rooms,
// while floor 21 gives 3.
int RegionGenerator::RoomsOfFloor(int floor) {
    if (floor <= kFloorsPerRegion) return 1;
    return std::min((floor - 1) / kFloorsPerRegion + 1, kMaxRooms);
}

// Floors are centred on x = 0, so floor 25 with its 3 rooms of 3.6 ends at -5.4 on the left and
// 5.4 on the right.
float RegionGenerator::CalculateLeftBoundary(int currentFloor) const {
    return static_cast<float>(RoomsOfFloor(currentFloor)) * roomWidth * -0.5f;
}

float RegionGenerator::CalculateRightBoundary(int currentFloor) const {
    return static_cast<float>(RoomsOfFloor(currentFloor)) * roomWidth * 0.5f;
}

// With no shift the floor number is also the table entry, which works only for floors up to 30.
void RegionGenerator::GenerateInitialFloors1(int numOfRooms, int a, int b) {
    BuildFloors(FloorKind::Ordinary, numOfRooms, a, b, 0);
}
void RegionGenerator::GenerateInitialFloors2(int numOfRooms, int a, int b) {
    BuildFloors(FloorKind::Ordinary, numOfRooms, a, b, 0);
}
// The batch always lands from entry 21 on: for a = 31 the shift is -10, so floors 31 to 39 fill
// entries 21 to 29. The rest floor uses the same idea with entry 30.
void RegionGenerator::GenerateFloors(int numOfRooms, int a, int b) {
    BuildFloors(FloorKind::Ordinary, numOfRooms, a, b, kFloorsFirstEntry - a);
}
void RegionGenerator::GenerateInitialRestFloor(int numOfRooms, int a, int b) {
    BuildFloors(FloorKind::Rest, numOfRooms, a, b, 0);
}
void RegionGenerator::GenerateRestFloor(int numOfRooms, int a, int b) {
    BuildFloors(FloorKind::Rest, numOfRooms, a, b, kRestFloorEntry - a);
}

// Builds nothing when there are no rooms or when a is greater than b.
void RegionGenerator::BuildFloors(FloorKind kind, int numOfRooms, int a, int b, int entryShift) {
    if (numOfRooms < 1) return;
    engine::Scene& scene = GetScene();
    floors.resize(kFloorTableSize);
    for (int n = a; n <= b; ++n) {
        // Made inside the region container at once (not moved there afterwards), so no piece
        // is ever re-placed after it was built.
        engine::SceneObject& floor = scene.CreateObject("Floor " + std::to_string(n), region.Get());
        floor.SetStatic(true);
        // Done before a piece is cloned into the container, so the floor's contents do not come
        // into play during the build. Pushing in build order gives the top-down order of switching
        // on.
        if (buildSwitchedOff_) {
            floor.SetActive(false);
            floorsToSwitchOn_.push_back(engine::HandleTo(&floor));
        }
        GenerateSideWalls(floor, n, numOfRooms);
        if (kind == FloorKind::Ordinary) {
            // Only the first floor of a batch is wider than the floor above it, so only it gets
            // cover walls. The batch starting at 91 is the last to widen; the one starting at 101
            // is past the limit.
            if (numOfRooms != 1 && n == a && a <= kCoverWallsUpTo)
                GenerateCoverWalls(floor, n, numOfRooms);
            GenerateBottomWalls(floor, n, numOfRooms);
            GenerateMidWalls(floor, n, numOfRooms);
        } else {
            GenerateRestBottomWalls(floor, n, numOfRooms);
        }
        // A floor whose entry falls outside the table is still built and stays in the region
        // container, but a sub-region step could not find it to remove it.
        const int entry = n + entryShift;
        if (entry >= 0 && entry < kFloorTableSize)
            floors[static_cast<size_t>(entry)] = engine::HandleTo(&floor);
    }
}

void RegionGenerator::GenerateSideWalls(engine::SceneObject& floor, int floorNum, int numOfRooms) {
    const float halfWidth = static_cast<float>(numOfRooms) * roomWidth / 2.0f;
    const float y = -static_cast<float>(floorNum) * roomHeight;
    engine::SceneObject& left = GetScene().Clone(sideWallPrefab, {-halfWidth, y}, &floor);
    if (auto* wall = left.Require<SideWall>()) wall->FlipX();
    GetScene().Clone(sideWallPrefab, {halfWidth, y}, &floor);
}

// The covers sit at the centres of the outermost rooms, which is where the narrower region above
// ends. Floor 11 has 2 rooms, so x is 3.6 - 1.8 = 1.8 on either side, and y is the top edge of the
// floor.
void RegionGenerator::GenerateCoverWalls(engine::SceneObject& floor, int floorNum, int numOfRooms) {
    const float outerCentre = static_cast<float>(numOfRooms) * roomWidth / 2.0f - roomWidth / 2.0f;
    const float y = roomHeight / 2.0f - static_cast<float>(floorNum) * roomHeight;
    GetScene().Clone(leftCoverWallPrefab, {-outerCentre, y}, &floor);
    GetScene().Clone(rightCoverWallPrefab, {outerCentre, y}, &floor);
}

// The floors above this one are gone, and with them its ceiling (the rest floor's hall above, or
// its middle where the cover walls close the outer halves): a hero who climbs back up through the
// doors he broke would come out on top of the tower, on a cover wall with no way back. The lid
// lies where the floor above's bottom walls lay, and goes with this floor.
void RegionGenerator::CloseTheTop(int floorNum) {
    engine::SceneObject* floor = floors[1].Get();
    if (!floor) return;
    const int rooms = RoomsOfFloor(floorNum);
    const float y = roomHeight / 2.0f - static_cast<float>(floorNum) * roomHeight;
    for (int k = 0; k < rooms; ++k) {
        const float x = roomWidth * (static_cast<float>(k) - static_cast<float>(rooms - 1) / 2.0f);
        GetScene().Clone(towerLidPrefab, {x, y}, floor);
    }
}

// Wall m stands between rooms m - 1 and m. Three rooms give x = -1.8 and 1.8; a single room gives
// no wall.
void RegionGenerator::GenerateMidWalls(engine::SceneObject& floor, int floorNum, int numOfRooms) {
    const float y = -static_cast<float>(floorNum) * roomHeight;
    for (int m = 1; m < numOfRooms; ++m) {
        const int variant = GetScene().Random().gameplay.Range(0, kMidWallVariants);
        if (variant < 0 || variant >= kMidWallVariants) continue;
        const float x = roomWidth * (static_cast<float>(m) - static_cast<float>(numOfRooms) / 2.0f);
        engine::SceneObject& wall =
            GetScene().Clone(midWallPrefab[static_cast<size_t>(variant)], {x, y}, &floor);
        SetUnitScale(wall);
    }
}

void RegionGenerator::GenerateBottomWalls(engine::SceneObject& floor, int floorNum,
                                          int numOfRooms) {
    BuildBottomWalls(FloorKind::Ordinary, floor, floorNum, numOfRooms);
}

void RegionGenerator::GenerateRestBottomWalls(engine::SceneObject& floor, int floorNum,
                                              int numOfRooms) {
    BuildBottomWalls(FloorKind::Rest, floor, floorNum, numOfRooms);
    // The rest-floor piece is one room wide in its template and is stretched over the hall, so
    // that its trigger and its glass band span exactly the floor. Colliders take their size
    // when they enter the physics world, so the piece re-enters it at its new width.
    engine::SceneObject& piece = GetScene().Clone(
        restFloorPrefab, {0.0f, -static_cast<float>(floorNum) * roomHeight}, &floor);
    // A one-room hall already has the template's width and needs no second entry into the physics
    // world.
    if (numOfRooms != 1) {
        piece.SetLocalScale({static_cast<float>(numOfRooms), 1.0f});
        piece.SetActive(false);
        piece.SetActive(true);
    }
}

// Rooms count from 0 at the left. With four rooms, room 0 is centred at 3.6 * (0 - 1.5) = -5.4 and
// room 3 at 5.4.
float RegionGenerator::RoomCentreX(int room, int numOfRooms) const {
    return roomWidth * (static_cast<float>(room) - static_cast<float>(numOfRooms - 1) / 2.0f);
}

std::optional<float> RegionGenerator::LandingX(int floorNum) const {
    const engine::SceneObject* container = region.Get();
    if (!container) return std::nullopt;
    const std::string above = "Floor " + std::to_string(floorNum - 1);
    for (const auto& floor : container->Children()) {
        if (floor->Destroyed() || floor->Name() != above) continue;
        for (const auto& piece : floor->Children()) {
            if (piece->Destroyed() || !piece->Get<BottomWall>()) continue;
            if (const std::optional<DoorGap> gap = DoorGapOf(*piece))
                return piece->Position().x + gap->Centre();
        }
    }
    return std::nullopt;
}

// Each floor registers exactly one door, so neighbouring entries belong to successive floors.
// Sub-region steps keep appending, and entries of removed floors stay in place as dead handles,
// which preserves that pairing.
void RegionGenerator::RegisterDoorWall(engine::SceneObject& doorWall) {
    REQUIRE_REF(directionSignGenerator);
    auto& walls = directionSignGenerator->bottomWalls;
    walls.resize(static_cast<size_t>(std::max(doorNum, 0)) + 1);
    walls.back() = engine::HandleTo(&doorWall);
    ++doorNum;
}

void RegionGenerator::BuildBottomWalls(FloorKind kind, engine::SceneObject& floor, int floorNum,
                                       int numOfRooms) {
    REQUIRE_REF(positionGenerator);
    REQUIRE_REF(decorationGenerator);
    REQUIRE_REF(enemyGenerator);
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().gameplay;
    const int doorRoom = random.Range(1, numOfRooms + 1) - 1;
    const std::optional<float> landingX = LandingX(floorNum);
    const float wallY = -(static_cast<float>(floorNum) + 0.5f) * roomHeight;
    const float roomY = -static_cast<float>(floorNum) * roomHeight;
    const bool gentle = floorNum < kGentleUntilBestFloor &&
                        scene.Store().GetInt(kBestFloorKey, 0) < kGentleUntilBestFloor;
    for (int k = 0; k < numOfRooms; ++k) {
        const bool isDoorRoom = k == doorRoom;
        int variant = 0;
        if (isDoorRoom) variant = random.Range(1, kDoorWallVariants + 1);
        if (variant < 0 || variant > kDoorWallVariants) variant = 0;
        const float x = RoomCentreX(k, numOfRooms);
        engine::SceneObject& wallObject =
            scene.Clone(bottomWallPrefab[static_cast<size_t>(variant)], {x, wallY}, &floor);
        SetUnitScale(wallObject);
        if (isDoorRoom) RegisterDoorWall(wallObject);
        if (BottomWall* wall = wallObject.Get<BottomWall>()) {
            wall->playerRef = playerReference;
            wall->uiManager = uiManager;
            wall->DisableThorns();
            if (kind == FloorKind::Ordinary && gentle) {
                wall->GenerateGentleThorn();
            } else if (kind == FloorKind::Ordinary) {
                wall->GenerateThorn();
            } else if (isDoorRoom) {
                wall->EnableBook(floorNum, storyMenu);
            }
            wall->DisableSlimes();
            if (kind == FloorKind::Rest || floorNum % kFloorsPerRegion != kNoSlimeFloorDigit)
                wall->GenerateSlime();
        }
        if (!isDoorRoom) GenerateUpgrade(floor, wallObject);
        const std::array<engine::Vec2, 3> positions = positionGenerator->GeneratePositions();
        decorationGenerator->GenerateDecoration(floor, wallObject, positions[0]);
        // The run's first floor is where the hero drops in at the start, in the middle of its
        // only room, where a rider or a shield would stand: it gets no enemy. On every other
        // floor the room under the door above gets none of the two (see EnemyGenerator).
        const bool landingRoom = landingX && std::abs(*landingX - x) < roomWidth / 2.0f;
        if (kind == FloorKind::Ordinary && floorNum != kHeroStartFloor)
            enemyGenerator->GenerateEnemy(floor, wallObject, positions[2],
                                          landingRoom ? EnemyGenerator::Landing::HeroLandsHere
                                                      : EnemyGenerator::Landing::Elsewhere);
        scene.Clone(backWallPrefab, {x, roomY}, &floor);
    }
}

void RegionGenerator::GenerateUpgrade(engine::SceneObject& floor, engine::SceneObject& bottomWall) {
    // An even choice between the two kinds, made before PlaceUpgrade rolls whether the piece
    // appears at all.
    if (GetScene().Random().gameplay.Range(0, 2) == 1) {
        GenerateMerchant(floor, bottomWall);
    } else {
        GenerateChest(floor, bottomWall);
    }
}

void RegionGenerator::GenerateChest(engine::SceneObject& floor, engine::SceneObject& bottomWall) {
    PlaceUpgrade(chestPrefab, kChestHeight, floor, bottomWall);
}

void RegionGenerator::GenerateMerchant(engine::SceneObject& floor,
                                       engine::SceneObject& bottomWall) {
    PlaceUpgrade(merchantPrefab, kMerchantHeight, floor, bottomWall);
}

void RegionGenerator::PlaceUpgrade(const engine::Template& piece, float height,
                                   engine::SceneObject& floor, engine::SceneObject& bottomWall) {
    engine::Random& random = GetScene().Random().gameplay;
    // About one draw in five passes, so a room without a door has roughly a 10% chance of a chest
    // and the same of a merchant.
    if (random.Value() < kUpgradeChance) return;
    // The spread stays below half a room width of 1.8, which keeps the piece's centre at least
    // 0.45 from the room's edge.
    const float s = random.Range(-kUpgradeSpread, kUpgradeSpread);
    GetScene().Clone(piece, bottomWall.Position() + engine::Vec2{s, height}, &floor);
}

}  // namespace game
