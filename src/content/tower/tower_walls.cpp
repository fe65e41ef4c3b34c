// The wall pieces: side and cover walls, the bottom walls with their slots, the mid walls, the
// back wall and the rest-floor piece. Every solid piece carries a static body on its root, so
// one wall is one body whatever number of parts and slots it has. A slot is an inactive, empty
// object until generation switches it on: only then is its hazard or book built, and only then
// does it enter the physics world.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "content/art/palette.h"
#include "content/tower/template_kit.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_parts.h"
#include "content/tower/tower_sprites.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/book.h"
#include "game/inhabitants/flame_diamond.h"
#include "game/inhabitants/thorn.h"
#include "game/piece_names.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/mid_wall.h"
#include "game/tower/side_wall.h"

namespace content::parts {

namespace L = tower_layout;
using engine::SceneObject;
using engine::Vec2;

namespace {

void AddStaticBody(SceneObject& root) { root.Add<engine::RigidBody>(engine::BodyType::Static); }

// A "Mantis Claw" strip on the face of a wall whose centre is `faceX` away from the strip's
// parent, spanning local y from `low` to `high`. `outward` is +1 for a face looking to +x.
void AddClaw(SceneObject& parent, const TowerSprites& art, float faceX, float outward, float low,
             float high, std::vector<engine::Handle<engine::SpriteRenderer>>* renderers = nullptr) {
    const float x = faceX + outward * (L::kClawWidth / 2.0f - L::kClawIntoWall);
    SceneObject& claw = kit::Child(parent, game::pieces::kMantisClaw, {x, (low + high) / 2.0f});
    kit::Box(claw, {L::kClawWidth, high - low}, {}, true);
    auto& sprite =
        kit::AddTiles(claw, art.mantisClaw, {L::kClawArtWidth, high - low}, L::order::kClaw);
    sprite.flipX = outward < 0.0f;
    if (renderers) renderers->push_back(kit::HandleOf(sprite));
}

// The slots' contents, shared by every clone of a bottom wall: most slots are never switched on,
// so a slot is only its name and place until a roll switches it on (BuildWhenSwitchedOn).
struct SlotRecipes {
    std::shared_ptr<const engine::Recipe> thorn;
    std::shared_ptr<const engine::Recipe> slime;
    std::shared_ptr<const engine::Recipe> book;
    // A slime slot holds the object of its drip sound from the start, so that a wall is laid out
    // the same whichever slots its rolls switch on.
    bool slimeSound = false;
};

SlotRecipes MakeSlotRecipes(const Sprites& sprites, const engine::Template& slimePiece,
                            const EnemySounds& sounds) {
    auto recipe = [](engine::Recipe r) { return std::make_shared<const engine::Recipe>(r); };
    return {
        recipe([sprites](SceneObject& slot) {
            auto& thorn = slot.Add<game::Thorn>();
            for (size_t look = 0; look < thorn.sr.size(); ++look) {
                thorn.sr[look] = kit::HandleOf(
                    kit::AddSprite(slot, sprites->thorn[look], L::kThornSize, L::order::kHazard));
            }
            // The trigger is a little smaller than the picture: grazing a spike tip costs
            // nothing.
            kit::Box(slot, L::kThornTrigger, {0.0f, -(L::kThornSize.y - L::kThornTrigger.y) / 2.0f},
                     true);
        }),
        // A slime switched on wobbles and drips.
        recipe([sprites, slimePiece, sounds](SceneObject& slot) {
            AddSlime(slot, sprites, slimePiece, sounds);
        }),
        recipe([sprites](SceneObject& slot) {
            slot.Add<game::Book>();
            kit::AddSprite(slot, sprites->book, L::kBookSize, L::order::kPickup);
            kit::Box(slot, L::kBookSize, {}, true);
        }),
        sounds.drip != nullptr,
    };
}

SceneObject& AddSlot(SceneObject& wall, const char* name, Vec2 at,
                     const std::shared_ptr<const engine::Recipe>& recipe) {
    SceneObject& slot = kit::Child(wall, name, at);
    slot.SetActive(false);
    slot.BuildWhenSwitchedOn(recipe);
    return slot;
}

// A pad from x0 to x1 of its parent, lying on a surface at height `surface`. The object sits
// where its picture is drawn; the trigger lies on the surface below it.
void AddJumpCountRestart(SceneObject& parent, const TowerSprites& art, float x0, float x1,
                         float surface) {
    SceneObject& pad = kit::Child(parent, game::pieces::kJumpCountRestart,
                                  {(x0 + x1) / 2.0f, surface + L::kJumpPadArtY});
    kit::Box(pad, {x1 - x0, L::kJumpRestartSize.y},
             {0.0f, L::kJumpRestartSize.y / 2.0f - L::kJumpPadArtY}, true);
    kit::AddTiles(pad, art.jumpPad, {x1 - x0, L::kJumpPadArtHeight}, L::order::kJumpPad,
                  palette::kJumpPad);
}

void AddHeart(SceneObject& wall, float x, const TowerSprites& art,
              const game::ParticleVariants& flameParticle) {
    SceneObject& heart =
        kit::Child(wall, game::pieces::kHeart, {x, L::kFloorTop + L::kHeartHeight});
    heart.Add<game::FlameDiamond>().flameParticle = flameParticle;
    heart.Add<engine::Collider>(engine::Shape::Circle(L::kHeartRadius), true);
    kit::AddSprite(heart, art.heartGlow.frames.empty() ? nullptr : art.heartGlow.frames[0].sprite,
                   L::kHeartSize, L::order::kPickup);
    kit::Loop(heart, art.heartGlow);
}

// A solid stretch of bottom wall from x0 to x1, as its own part (door walls are split).
void AddWallPart(SceneObject& wall, const char* name, float x0, float x1, const TowerSprites& art) {
    SceneObject& part = kit::Child(wall, name, {(x0 + x1) / 2.0f, 0.0f});
    kit::Box(part, {x1 - x0, L::kWallThickness});
    kit::AddTiles(part, art.stone, {x1 - x0, L::kWallThickness}, L::order::kWall);
}

void BuildBottomWall(SceneObject& root, int variant, const Sprites& sprites,
                     const engine::Template& roomCoin, const game::ParticleVariants& flameParticle,
                     const SlotRecipes& recipes) {
    const TowerSprites& art = *sprites;
    root.SetStatic(true);
    auto& slots = root.Add<game::BottomWall>();
    AddStaticBody(root);
    const float half = L::kRoomWidth / 2.0f;
    std::optional<float> doorX;
    if (variant == 0) {
        kit::Box(root, {L::kRoomWidth, L::kWallThickness});
        kit::AddTiles(root, art.stone, {L::kRoomWidth, L::kWallThickness}, L::order::kWall);
    } else {
        const L::DoorWallLayout& layout = L::kDoorWalls[static_cast<size_t>(variant - 1)];
        doorX = layout.doorX;
        const float gapLeft = layout.doorX - L::kDoorWidth / 2.0f;
        const float gapRight = layout.doorX + L::kDoorWidth / 2.0f;
        AddWallPart(root, game::pieces::kWallLeft, -half, gapLeft, art);
        AddWallPart(root, game::pieces::kWallRight, gapRight, half, art);
        SceneObject& door = kit::Child(root, game::pieces::kDoor, {layout.doorX, 0.0f});
        kit::Box(door, {L::kDoorWidth, L::kWallThickness});
        kit::Box(door, L::kDoorTrigger, {}, true);
        kit::AddSprite(door, art.iceDoor, {L::kDoorWidth, L::kWallThickness}, L::order::kDoor);
        SceneObject& sight = kit::Child(root, game::pieces::kAmuletTrigger,
                                        {layout.doorX, L::kFloorTop + L::kInteriorHeight / 2.0f});
        kit::Box(sight, L::kSightTriggerSize, {}, true);
        for (const float heartX : L::kDoorWallHeartsX) AddHeart(root, heartX, art, flameParticle);
    }
    // The pads stop at the door's gap, not over it: a pad over the hole would refill the jumps
    // of a hero falling through it. They reach its very edge, so that a hero resting there with
    // a foot on the wall has his jumps back.
    const float padHalf = L::kJumpRestartSize.x / 2.0f;
    if (doorX) {
        const float clear = L::kDoorWidth / 2.0f;
        AddJumpCountRestart(root, art, -padHalf, *doorX - clear, L::kFloorTop);
        AddJumpCountRestart(root, art, *doorX + clear, padHalf, L::kFloorTop);
    } else {
        AddJumpCountRestart(root, art, -padHalf, padHalf, L::kFloorTop);
    }
    // Thorns stand on the floor surface, slimes hang under the wall into the room below.
    const std::array<float, L::kSlotCount> thornX = ThornSlotPositions(doorX);
    for (size_t i = 0; i < thornX.size(); ++i) {
        const Vec2 at{thornX[i], L::kFloorTop + L::kThornSize.y / 2.0f};
        slots.thorn[i] = engine::HandleTo(&AddSlot(root, game::pieces::kThorn, at, recipes.thorn));
    }
    const std::array<float, L::kSlotCount> slotX = SlotPositions(doorX);
    for (size_t i = 0; i < slotX.size(); ++i) {
        const Vec2 at{slotX[i], -L::kFloorTop - L::kSlimeSize.y / 2.0f};
        SceneObject& slot = AddSlot(root, game::pieces::kSlime, at, recipes.slime);
        if (recipes.slimeSound) kit::Child(slot, "Sound");
        slots.slime[i] = engine::HandleTo(&slot);
    }
    const float bookX = variant == 0 ? 0.0f : L::kDoorWalls[static_cast<size_t>(variant - 1)].bookX;
    slots.book = engine::HandleTo(&AddSlot(
        root, game::pieces::kBook, {bookX, L::kFloorTop + L::kBookSize.y / 2.0f}, recipes.book));
    if (variant == 0) {
        for (const float heartX : L::kRoomHeartsX) AddHeart(root, heartX, art, flameParticle);
        for (const Vec2& at : L::kRoomCoins) {
            SceneObject& coin = root.GetScene().Clone(roomCoin, &root);
            coin.SetLocalPosition({at.x, L::kFloorTop + at.y});
        }
    }
}

void BuildMidWall(SceneObject& root, int variant, const TowerSprites& art) {
    root.SetStatic(true);
    auto& wall = root.Add<game::MidWall>();
    AddStaticBody(root);
    const L::MidWallLayout& layout = L::kMidWalls[static_cast<size_t>(variant)];
    const float halfWidth = L::kMidWallWidth / 2.0f;
    std::vector<engine::Handle<engine::SpriteRenderer>> pieces;
    std::vector<engine::Handle<engine::SpriteRenderer>> claws;
    for (int i = 0; i < layout.pieceCount; ++i) {
        const L::MidWallPiece& piece = layout.pieces[static_cast<size_t>(i)];
        const float low = L::kFloorSurfaceY + piece.bottom;
        const float high = L::kFloorSurfaceY + piece.top;
        const float solidLow = piece.bottom <= 0.0f ? low - L::kPieceOverlap : low;
        const float solidHigh = piece.top >= L::kInteriorHeight ? high + L::kPieceOverlap : high;
        SceneObject& part = kit::Child(root, layout.name, {0.0f, (solidLow + solidHigh) / 2.0f});
        if (piece.roundTop) {
            const float radius = halfWidth + L::kRoundTopBulge;
            const float centre = solidHigh - radius;
            const float middle = (solidLow + solidHigh) / 2.0f;
            kit::Box(part, {L::kMidWallWidth, centre - solidLow},
                     {0.0f, (solidLow + centre) / 2.0f - middle});
            part.Add<engine::Collider>(engine::Shape::Circle(radius, {0.0f, centre - middle}),
                                       false);
        } else {
            kit::Box(part, {L::kMidWallWidth, solidHigh - solidLow});
        }
        pieces.push_back(kit::HandleOf(kit::AddTiles(
            part, art.stoneDark, {L::kMidWallWidth, solidHigh - solidLow}, L::order::kWall)));
        if (piece.claws) {
            // A block's claws stop short of its top: a hero standing there, wider than the top,
            // reached into both and had the jumps to both sides locked.
            const float clawHigh = piece.top < L::kInteriorHeight ? high - L::kClawBelowTop : high;
            AddClaw(root, art, -halfWidth, -1.0f, low, clawHigh, &claws);
            AddClaw(root, art, halfWidth, 1.0f, low, clawHigh, &claws);
        }
        // A hero who comes to rest on a piece's top, or on its corner, has his jumps back: no
        // top is a perch without a way off.
        if (piece.top < L::kInteriorHeight) {
            AddJumpCountRestart(root, art, -halfWidth - L::kTopPadOverhang,
                                halfWidth + L::kTopPadOverhang, high);
        }
    }
    for (size_t i = 0; i < pieces.size() && i < game::MidWall::kPerRow; ++i)
        wall.sr[0][i] = pieces[i];
    for (size_t i = 0; i < claws.size() && i < game::MidWall::kPerRow; ++i)
        wall.sr[1][i] = claws[i];
}

}  // namespace

std::array<float, 7> SlotPositions(std::optional<float> doorX) {
    std::array<float, 7> xs{};
    const float last = static_cast<float>(xs.size() - 1);
    if (!doorX) {
        for (size_t i = 0; i < xs.size(); ++i)
            xs[i] = -L::kSlotSpan + 2.0f * L::kSlotSpan * static_cast<float>(i) / last;
        return xs;
    }
    // Spread the slots evenly over what is left of the room on both sides of the gap.
    const float leftEnd = *doorX - L::kSlotDoorClear;
    const float rightStart = *doorX + L::kSlotDoorClear;
    const float leftLength = std::max(0.0f, leftEnd + L::kSlotReach);
    const float rightLength = std::max(0.0f, L::kSlotReach - rightStart);
    const float total = leftLength + rightLength;
    for (size_t i = 0; i < xs.size(); ++i) {
        const float t = total * static_cast<float>(i) / last;
        xs[i] = (leftLength > 0.0f && t <= leftLength) ? -L::kSlotReach + t
                                                       : rightStart + (t - leftLength);
    }
    return xs;
}

std::array<float, 7> ThornSlotPositions(std::optional<float> doorX) {
    // The end strips a thorn may stand in: both on a solid wall, the one away from the door else.
    struct Strip {
        float from;
        float to;
    };
    std::array<Strip, 2> strips{};
    size_t count = 0;
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * L::kThornStripFrom;
        const float outer = side * L::kThornStripTo;
        const Strip strip{std::min(inner, outer), std::max(inner, outer)};
        if (!doorX || std::abs(inner - *doorX) >= L::kSlotDoorClear) strips[count++] = strip;
    }
    std::array<float, 7> xs{};
    const float length = L::kThornStripTo - L::kThornStripFrom;
    const float total = length * static_cast<float>(count);
    const float last = static_cast<float>(xs.size() - 1);
    for (size_t i = 0; i < xs.size() && count > 0; ++i) {
        const float t = total * static_cast<float>(i) / last;
        const size_t strip = std::min(count - 1, static_cast<size_t>(t / length));
        xs[i] = strips[strip].from + (t - length * static_cast<float>(strip));
    }
    return xs;
}

engine::Template SideWall(const Sprites& sprites) {
    return {"Side Wall", [sprites](SceneObject& root) {
                const TowerSprites& art = *sprites;
                root.SetStatic(true);
                auto& wall = root.Add<game::SideWall>();
                AddStaticBody(root);
                kit::Box(root, L::kSideWallSize);
                wall.sprite = kit::HandleOf(
                    kit::AddTiles(root, art.stone, L::kSideWallSize, L::order::kWall));
                // One template serves both sides, so both faces carry a claw strip; the outer one
                // lies outside the tower, where the hero never is.
                const float half = L::kWallThickness / 2.0f;
                AddClaw(root, art, -half, -1.0f, L::kFloorSurfaceY, -L::kFloorSurfaceY);
                AddClaw(root, art, half, 1.0f, L::kFloorSurfaceY, -L::kFloorSurfaceY);
            }};
}

engine::Template CoverWall(std::string_view name, float outward, const Sprites& sprites) {
    return {std::string(name), [sprites, outward](SceneObject& root) {
                root.SetStatic(true);
                AddStaticBody(root);
                // The generator puts the piece at the outer room's centre; it covers only the
                // room's outer half, which the narrower floor above leaves open, and never the
                // door gaps of that floor.
                SceneObject& part =
                    kit::Child(root, "Ceiling", {outward * L::kCoverWallSize.x / 2.0f, 0.0f});
                kit::Box(part, L::kCoverWallSize);
                kit::AddTiles(part, sprites->stone, L::kCoverWallSize, L::order::kWall);
            }};
}

engine::Template TowerTop(const Sprites& sprites) {
    return {"Tower Top", [sprites](SceneObject& root) {
                const TowerSprites& art = *sprites;
                root.SetStatic(true);
                AddStaticBody(root);
                const float height = L::kRoofBottom - L::kShaftBottom;
                const Vec2 columnSize{L::kWallThickness, height};
                for (float side : {-1.0f, 1.0f}) {
                    SceneObject& column =
                        kit::Child(root, "Shaft",
                                   {side * (L::kRoomWidth / 2.0f - L::kShaftInset),
                                    L::kShaftBottom + height / 2.0f});
                    kit::Box(column, columnSize);
                    kit::AddTiles(column, art.stone, columnSize, L::order::kWall);
                }
                const Vec2 roofSize{L::kRoomWidth + L::kWallThickness, L::kWallThickness};
                SceneObject& roof =
                    kit::Child(root, "Roof", {0.0f, L::kRoofBottom + L::kWallThickness / 2.0f});
                kit::Box(roof, roofSize);
                kit::AddTiles(roof, art.stone, roofSize, L::order::kWall);
                SceneObject& back =
                    kit::Child(root, "Shaft Back", {0.0f, L::kShaftBottom + height / 2.0f});
                kit::AddTiles(back, art.backWall, {L::kRoomWidth, height}, L::order::kBackWall);
            }};
}

engine::Template TowerLid(const Sprites& sprites) {
    return {"Tower Lid", [sprites](SceneObject& root) {
                root.SetStatic(true);
                AddStaticBody(root);
                const Vec2 size{L::kRoomWidth, L::kWallThickness};
                kit::Box(root, size);
                kit::AddTiles(root, sprites->stone, size, L::order::kWall);
            }};
}

engine::Template BottomWall(int variant, const Sprites& sprites, const engine::Template& roomCoin,
                            const game::ParticleVariants& flameParticle,
                            const engine::Template& slimePiece, const EnemySounds& sounds) {
    if (variant < 0 || variant > static_cast<int>(L::kDoorWalls.size())) variant = 0;
    return {"Bottom Wall " + std::to_string(variant),
            [variant, sprites, roomCoin, flameParticle,
             recipes = MakeSlotRecipes(sprites, slimePiece, sounds)](SceneObject& root) {
                BuildBottomWall(root, variant, sprites, roomCoin, flameParticle, recipes);
            }};
}

engine::Template MidWall(int variant, const Sprites& sprites) {
    if (variant < 0 || variant >= static_cast<int>(L::kMidWalls.size())) variant = 0;
    return {"Mid Wall " + std::to_string(variant),
            [variant, sprites](SceneObject& root) { BuildMidWall(root, variant, *sprites); }};
}

engine::Template BackWall(const Sprites& sprites) {
    return {
        std::string(game::pieces::kBackWall.Template()), [sprites](SceneObject& root) {
            const TowerSprites& art = *sprites;
            root.SetStatic(true);
            kit::AddTiles(root, art.backWall, {L::kRoomWidth, L::kRoomHeight}, L::order::kBackWall);
        }};
}

engine::Template RestFloor(const Sprites& sprites) {
    return {std::string(game::pieces::kRestFloor.Template()), [sprites](SceneObject& root) {
                const TowerSprites& art = *sprites;
                root.SetStatic(true);
                kit::Box(root, L::kRestTrigger, {0.0f, L::kRestTriggerY}, true);
                SceneObject& glass = kit::Child(root, "Glass", {0.0f, L::kRestGlassY});
                kit::AddTiles(glass, art.restGlass, L::kRestGlassSize, L::order::kRestGlass,
                              palette::kRestGlass);
            }};
}

}  // namespace content::parts
