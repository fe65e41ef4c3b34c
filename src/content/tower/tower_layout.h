#pragma once
// The shapes of the tower's pieces, in world units, in one place. Heights inside a room are
// measured from its floor surface (the top of its bottom wall); x from the piece's centre.
//
// A room is 3.6 wide and 3.3 high. Bottom walls are 0.4 thick and centred on the floor's lower
// edge, so a room's open interior is 2.9 high: floor surface 1.45 below the floor's centre line,
// ceiling 1.45 above it.
#include <array>

#include "engine/scene/math.h"

namespace content::tower_layout {

inline constexpr float kRoomWidth = 3.6f;
inline constexpr float kRoomHeight = 3.3f;
inline constexpr float kWallThickness = 0.4f;  // bottom, side and cover walls
inline constexpr float kFloorTop =
    kWallThickness / 2.0f;  // floor surface above a bottom wall's centre
inline constexpr float kInteriorHeight = kRoomHeight - kWallThickness;
inline constexpr float kFloorSurfaceY = -kInteriorHeight / 2.0f;  // from a floor's centre line

// "Jump Count Restart": a thin trigger lying on the whole floor surface, so that every landing
// enters it and refills the jumps. It reaches only 0.05 above the surface: a slimed hero's half
// jump lifts the body about 0.1, and a pad the hop cannot rise out of is never entered again, so
// the hop's jump never came back (0.12 high, it stranded a slimed hero with its jumps spent).
// Standing still the body stays 0.035 deep in it, so every rest is inside.
inline constexpr engine::Vec2 kJumpRestartSize{3.4f, 0.05f};
// The pad's picture is a glowing strip lying just above the surface, the same on every pad.
inline constexpr float kJumpPadArtHeight = 0.1f;
inline constexpr float kJumpPadArtY = 0.06f;  // its centre above the surface

// Slots of a bottom wall. Thorns stand on the floor surface, slimes hang under the wall into
// the room below. Seven slots spread evenly over the room, leaving out a door's gap.
inline constexpr int kSlotCount = 7;
inline constexpr float kSlotSpan = 1.35f;       // slots of a solid wall: x in ±this
inline constexpr float kSlotReach = 1.45f;      // slots of a door wall: x within ±this ...
inline constexpr float kSlotDoorClear = 0.85f;  // ... and at least this far from the door's centre
// The thorn slots stand at the room's ends only, in a strip by each wall, and on a door wall only
// at the end away from the door. The hero drops in under a door of the floor above (0.85 to 0.95
// from a room's middle), walks to the door and the pickups between, and slides on after every
// landing: thorns anywhere on that way were met by two runs in three that passed them, and ended
// a third of all runs. At the ends a thorn guards the way on into the next room, where a hop is
// taken anyway, and the far corner of a door's room. The run's opening drop, straight down the
// middle of floor 1, lands 1.35 from the nearest of them.
inline constexpr float kThornStripFrom = 1.35f;
inline constexpr float kThornStripTo = 1.45f;
inline constexpr engine::Vec2 kThornSize{0.4f, 0.3f};
inline constexpr engine::Vec2 kThornTrigger{0.32f, 0.2f};
inline constexpr engine::Vec2 kSlimeSize{0.4f, 0.3f};
inline constexpr engine::Vec2 kBookSize{0.3f, 0.3f};

// Door walls 1 … 4: the door's gap, the flame diamond beside it (a jump above the floor, so that
// taking it costs a hop) and the book slot used on rest floors. The doors keep 0.9 or more from
// the room's middle, for two reasons. Where a region widens, the mid walls of its first floor
// stand right under the middles of the rest floor's rooms, and a hero dropping through a door
// (anywhere in its gap) must fall past them, never onto one. And a run starts with the hero
// dropped straight down the middle of floor 1 onto its door wall: the door's trigger must stay
// clear of the landing hero, or the first floor's door would break without the player doing
// anything. The hearts keep off that fall line too (0.5 from the middle), so taking one always
// costs the hop it is meant to.
inline constexpr float kDoorWidth = 1.1f;
// The trigger spans the gap and no more: a hero who breaks the door has a foot over the hole.
inline constexpr engine::Vec2 kDoorTrigger{kDoorWidth, 0.5f};
// The Amulet of True Sight's trigger: the whole interior of a door's floor, centred on the door,
// reaching the widest floor's length to either side, so that the sign points to the door from
// wherever the hero stands on that floor.
inline constexpr engine::Vec2 kSightTriggerSize{2.0f * 10.0f * kRoomWidth, kInteriorHeight};
struct DoorWallLayout {
    float doorX;
    float bookX;
};
inline constexpr std::array<DoorWallLayout, 4> kDoorWalls{{
    {-0.95f, 0.9f},
    {-0.9f, 1.2f},
    {0.9f, -1.2f},
    {0.95f, -0.9f},
}};
// Two hearts in every room, one on each side of its middle: in a door's room the one on the
// door's side hangs over the hole's inner edge, so the hop for it may end through the door.
// Health drains 0.65 a second and a heart heals 3; with one heart a room the bots, taking about
// 4 s a floor in region 2, ran dry there (see docs/content.md).
inline constexpr std::array<float, 2> kDoorWallHeartsX{-0.5f, 0.5f};

inline constexpr float kHeartHeight = 0.8f;  // above the floor surface
inline constexpr float kHeartRadius = 0.17f;
inline constexpr engine::Vec2 kHeartSize{0.35f, 0.35f};

// A door-less room holds two hearts too, beside its coins: the health a floor gives back then
// grows with the rooms it makes the hero cross, as the drain does. Like a door wall's hearts they
// keep off the room's middle and take a hop (or a drop through the door above on their side).
inline constexpr std::array<float, 2> kRoomHeartsX{-0.75f, 0.75f};
// Coins of a door-less room: a small arc over its middle, reached with one hop.
inline constexpr std::array<engine::Vec2, 3> kRoomCoins{
    {{-0.4f, 0.7f}, {0.0f, 0.9f}, {0.4f, 0.7f}}};
inline constexpr float kCoinRadius = 0.12f;
inline constexpr engine::Vec2 kCoinSize{0.25f, 0.25f};

// Side walls: a solid column over the floor's height at the floor's outer edge.
inline constexpr engine::Vec2 kSideWallSize{kWallThickness, kRoomHeight};

// The tower's top: the shaft a run starts in, from floor 1's top edge up past the start place, with
// a roof over it. Two jumps from the start reach about 1.3 higher than the start, and without the
// shaft they carried the hero over floor 1's side walls and out of the tower. The shaft has no
// claws, so the opening drop cannot be held up on its walls.
inline constexpr float kTowerTopY = 0.0f;  // the piece's place: floor 0's centre line
inline constexpr float kShaftBottom = -kRoomHeight / 2.0f;
inline constexpr float kRoofBottom = 9.5f;
// The shaft's faces stand a little inside floor 1's side walls: where two faces meet flush, a body
// sliding down catches on the lower one's corner and hangs in the air.
inline constexpr float kShaftInset = 0.03f;

// Cover walls: the ceiling over the outer half of an outer room where a region is one room wider
// than the floor above (half a room on each side).
inline constexpr engine::Vec2 kCoverWallSize{kRoomWidth / 2.0f, kWallThickness};

// "Mantis Claw" strips: thin triggers on wall faces, reaching a little into the wall so that a
// hero pressed against the face is always inside the strip, and a little out of it.
inline constexpr float kClawWidth = 0.1f;
inline constexpr float kClawIntoWall = 0.03f;
inline constexpr float kClawArtWidth = 0.15f;
// How far below a block's top its claws end, clear of the feet of a hero standing on the top.
inline constexpr float kClawBelowTop = 0.05f;

// Mid walls 0 … 3 stand on the border between two rooms: a column 0.3 wide made of up to two
// solid pieces, leaving one opening. Every variant is passed with one jump (the hurdle's with one
// over its sill): crossing a wall is what a floor of several rooms costs, and the climbs a window
// and a ledge once asked for took the bots 1.5 to 2.5 s a wall, a player no less, so the runs
// ended in region 2, the first with walls (docs/content.md, "Runs long enough to meet the
// tower"). The hanging columns carry claws on both faces, to catch a hero dropping in beside one.
inline constexpr float kMidWallWidth = 0.3f;
struct MidWallPiece {
    float bottom;  // height above the floor surface
    float top;
    bool claws;
    bool roundTop = false;  // its top is a circle's arc (see kRoundTopBulge)
};
struct MidWallLayout {
    const char* name;
    int pieceCount;
    std::array<MidWallPiece, 2> pieces;
};
inline constexpr std::array<MidWallLayout, 4> kMidWalls{{
    // A low arch: a column hanging from the ceiling, open below; one hop passes under it (a jump's
    // apex puts the hero's head at 0.97).
    {"Arch", 1, {{{1.1f, kInteriorHeight, true}, {}}}},
    // A gate and a high gate: the same column, hanging shorter; the lights of the room beyond
    // show through.
    {"Arch", 1, {{{1.5f, kInteriorHeight, true}, {}}}},
    {"Arch", 1, {{{1.9f, kInteriorHeight, true}, {}}}},
    // A hurdle: a sill one jump clears (a jump lifts the feet 0.46), under a column the head stays
    // below.
    {"Step", 2, {{{0.0f, 0.3f, false, true}, {1.4f, kInteriorHeight, false}}}},
}};
// The refill pad on a piece's top reaches past its corners, where a hero can also come to rest.
inline constexpr float kTopPadOverhang = 0.12f;
// The step's low block is crowned by a circle wider than the block, centred as far below its top
// as its radius, over a box up to that centre. A hero pressed against the block's face who jumps
// toward it rises straight up the face; landing back just over the top, a square corner held him
// by the shapes' rounding, 0.015 beside the top, still inside the top's pad that he had entered on
// the way up, so at rest with his jumps spent. On the arc the push is outward wherever he does
// not stand over the top's middle: he slides off the block instead. The box's own corners would
// hold him the same way, so the circle bulges past the faces by more than the shapes' rounding
// (0.02): it keeps a hero beside the face clear of them.
inline constexpr float kRoundTopBulge = 0.025f;
// A piece touching the floor or the ceiling reaches this far into that wall, so no seam shows.
inline constexpr float kPieceOverlap = 0.2f;

// Chests and merchants stand on the floor; the generator places their objects 0.25 and 0.33
// above the bottom wall's centre, so their pictures are lifted to stand on the surface.
inline constexpr engine::Vec2 kChestSize{0.6f, 0.45f};
inline constexpr float kChestLift = kFloorTop + kChestSize.y / 2.0f - 0.25f;
inline constexpr engine::Vec2 kMerchantSize{0.5f, 0.65f};
inline constexpr float kMerchantLift = kFloorTop + kMerchantSize.y / 2.0f - 0.33f;

// The rest-floor piece of one room (the generator stretches it over the hall). Its trigger
// reaches from just above the floor surface up into the ceiling's door gap, so the hero enters
// it while still high in the floor and stays inside it while standing on the floor.
inline constexpr engine::Vec2 kRestTrigger{kRoomWidth, 3.0f};
inline constexpr float kRestTriggerY = 0.1f;
inline constexpr engine::Vec2 kRestGlassSize{kRoomWidth, 0.2f};
inline constexpr float kRestGlassY = 1.35f;

// The enemies. Their roots are placed by the generator: an archer 1 … 2.65 above its room's
// bottom wall (in the air; it hovers on a wisp and has no body, so it never blocks a way), rider
// and shield 0.35 and 0.314 above it, on the room's centre line. Heights below are from the root.
inline constexpr engine::Vec2 kArcherSize{0.6f, 0.7f};
inline constexpr engine::Vec2 kWispSize{0.6f, 0.3f};
inline constexpr float kWispY = -0.36f;
inline constexpr engine::Vec2 kArrowSize{0.5f, 0.125f};
inline constexpr engine::Vec2 kArrowCollider{0.42f, 0.06f};
inline constexpr float kArrowGlowSize = 0.4f;
inline constexpr float kArrowMass = 0.5f;  // 4 units of impulse: 8 units a second
// The rider patrols from the room's centre to 1.5 on either side (it turns beyond 1.46) and back,
// in 5 s: 1.2 units a second.
inline constexpr engine::Vec2 kRiderSize{0.8f, 0.65f};
inline constexpr float kRiderSpriteY = 0.15f;
// Both shapes are narrower than the picture (the wolf's snout and tail are out of them), so that
// a rider standing in its room's middle stays clear of every door's gap above: the doors keep
// 0.85 from the middle and their gaps are 1 wide, so a gap starts 0.35 from the middle.
inline constexpr engine::Vec2 kRiderBody{0.5f, 0.3f};  // the solid wolf
inline constexpr float kRiderBodyY = 0.0f;
inline constexpr engine::Vec2 kRiderTrigger{0.56f, 0.62f};  // the whole figure, above the wolf
inline constexpr float kRiderTriggerY = 0.14f;
inline constexpr float kRiderPatrolReach = 1.5f;
inline constexpr float kRiderPatrolSeconds = 5.0f;
inline constexpr engine::Vec2 kShieldSize{0.75f, 0.75f};
inline constexpr float kShieldSpriteY = 0.21f;
// Narrower than the picture too, clear of the door gaps above as the rider's are.
inline constexpr engine::Vec2 kShieldTrigger{0.44f, 0.6f};
inline constexpr float kShieldTriggerY = 0.19f;
inline constexpr engine::Vec2 kShieldStrike{0.36f, 0.42f};
inline constexpr float kShieldStrikeX = 0.36f;
inline constexpr float kShieldStrikeY = 0.2f;
// Its aggression bounds fill its room: from the floor surface up to the ceiling, wall to wall.
inline constexpr engine::Vec2 kShieldBounds{3.3f, 2.8f};
inline constexpr float kShieldBoundsY = 1.34f;
inline constexpr float kSlimePieceRadius = 0.07f;
inline constexpr float kSlimePieceSize = 0.16f;
inline constexpr float kSlimePieceMass = 0.1f;
inline constexpr float kSlimePieceGravityScale = 1.5f;

// Draw order, back to front.
namespace order {
inline constexpr int kBackWall = -100;
inline constexpr int kRestGlass = -50;
inline constexpr int kBanner = -30;
inline constexpr int kLight = -20;
inline constexpr int kSign = -15;
inline constexpr int kWall = 0;
inline constexpr int kClaw = 1;
inline constexpr int kJumpPad = 1;
inline constexpr int kDoor = 2;
inline constexpr int kGlow = 3;
inline constexpr int kHazard = 3;
inline constexpr int kPickup = 4;
inline constexpr int kFigure = 4;
inline constexpr int kEnemy = 5;
inline constexpr int kMissile = 6;
inline constexpr int kParticle = 10;
}  // namespace order

}  // namespace content::tower_layout
