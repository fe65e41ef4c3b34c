#pragma once
// The recipes behind MakeTowerTemplates, one family per file: walls, pickups and figures,
// decorations.
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace engine {
struct Sound;
}

namespace content {

struct TowerSprites;

namespace parts {

// Every recipe keeps the pictures it draws with alive for as long as the template lives.
using Sprites = std::shared_ptr<const TowerSprites>;

// The clips of the enemies' own sounds; null ones leave that sound out (tests build silently).
struct EnemySounds {
    const engine::Sound* drip = nullptr;
    const engine::Sound* bow = nullptr;
    const engine::Sound* arrowHit = nullptr;
    const engine::Sound* strike = nullptr;
    const engine::Sound* stomp = nullptr;
};

// x of the seven slime slots of a bottom wall, clear of the door's gap if it has one.
std::array<float, 7> SlotPositions(std::optional<float> doorX);
// x of the seven thorn slots: in the strips by the room's ends, the one by the door left out.
std::array<float, 7> ThornSlotPositions(std::optional<float> doorX);

engine::Template SideWall(const Sprites& sprites);
// outward: -1 for the left cover wall, +1 for the right one.
engine::Template CoverWall(std::string_view name, float outward, const Sprites& sprites);
engine::Template TowerTop(const Sprites& sprites);
engine::Template TowerLid(const Sprites& sprites);
// variant 0: solid; 1 … 4: the door walls.
engine::Template BottomWall(int variant, const Sprites& sprites, const engine::Template& roomCoin,
                            const game::ParticleVariants& flameParticle,
                            const engine::Template& slimePiece, const EnemySounds& sounds);
engine::Template MidWall(int variant, const Sprites& sprites);
engine::Template BackWall(const Sprites& sprites);
engine::Template RestFloor(const Sprites& sprites);

engine::Template Chest(const Sprites& sprites);
engine::Template Merchant(const Sprites& sprites);
engine::Template RoomCoin(const Sprites& sprites);
// The coin a stomp drops; it sounds the stomp as it appears.
engine::Template StompCoin(const Sprites& sprites, const EnemySounds& sounds);
game::ParticleVariants FlameParticles(const Sprites& sprites);

engine::Template Torch(const Sprites& sprites);
engine::Template Candle4(const Sprites& sprites);
engine::Template Candle5(const Sprites& sprites);
engine::Template Decoration07(const Sprites& sprites);
// look 0 … 3: banner_1, banner_2, banner_4, banner_5
engine::Template Banner(std::string_view name, size_t look, const Sprites& sprites);
engine::Template DirectionSign(const Sprites& sprites);

// The slime of a slime slot, built into the slot object (into its "Sound" child, if it has one, the
// drip sound).
void AddSlime(engine::SceneObject& slot, const Sprites& sprites, const engine::Template& piece,
              const EnemySounds& sounds);
engine::Template Slime(const Sprites& sprites, const engine::Template& piece,
                       const EnemySounds& sounds);
engine::Template SlimePiece(const Sprites& sprites);
engine::Template Arrow(const Sprites& sprites, const EnemySounds& sounds);
engine::Template SkeletonArcher(const Sprites& sprites, const engine::Template& arrow,
                                const EnemySounds& sounds);
engine::Template GoblinRider(const Sprites& sprites);
engine::Template SkeletonShield(const Sprites& sprites, const EnemySounds& sounds);

}  // namespace parts
}  // namespace content
