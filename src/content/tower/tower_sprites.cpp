/*
 * Looks up the tower's pictures by name and turns the numbered ones into animation states, all
 * while a TowerSprites is being constructed. Numbered gathers a run of pictures, which State gives
 * one common frame time or Array packs into a fixed-size array. The two attacks are put together
 * by hand because their frames last unequal times. No member's initialiser reads another member;
 * each depends on the art alone. What is kept are plain pointers to sprites, so the art's sprites
 * must outlive the result.
 */
#include "content/tower/tower_sprites.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/art/art.h"
#include "game/inhabitants/chest.h"
#include "game/inhabitants/enemies/goblin_rider_movement_stopper.h"
#include "game/inhabitants/enemies/skeleton_archer_sprite.h"
#include "game/inhabitants/enemies/skeleton_shield.h"

namespace content {

namespace {

// Seconds for each frame, not for the whole animation. The heart has four frames, so one round
// takes 4 × 0.12 = 0.48 s, and adding a picture lengthens the round.
constexpr float kHeartFrameTime = 0.12f;
constexpr float kCoinFrameTime = 0.1f;
constexpr float kMerchantFrameTime = 0.5f;
constexpr float kTorchFrameTime = 0.11f;
constexpr float kCandleFrameTime = 0.23f;
// Three frames make an opening of 0.24 s, played once because the chest states are built with loop
// off.
constexpr float kChestOpenFrameTime = 0.08f;
constexpr float kSlimeFrameTime = 0.35f;
constexpr float kWispFrameTime = 0.15f;
constexpr float kArcherIdleFrameTime = 0.5f;
constexpr float kRiderIdleFrameTime = 0.4f;
constexpr float kRiderGallopFrameTime = 0.09f;
constexpr float kShieldIdleFrameTime = 0.45f;
constexpr float kShieldRunFrameTime = 0.1f;

// The archer draws for 0.46 s (nock, half and full draw), looses, and returns to its idle.
engine::AnimationState ArcherAttack(const Art& art) {
    engine::AnimationState state;
    state.name = game::SkeletonArcherSprite::kAttackState;
    state.loop = false;
    // This text must equal the name given to archerIdle in the constructor, as the two are linked
    // by name and nothing checks them against each other at compile time.
    state.next = "Skeleton Archer Idle";
    // The fourth frame starts at 0.15 + 0.15 + 0.16 = 0.46 s and the state ends at 0.66 s.
    // Changing any of the first three times moves the release frame.
    const float times[] = {0.15f, 0.15f, 0.16f, 0.2f};
    // Pictures 2 to 5 belong to the attack; 0 and 1 are the idle's.
    for (int i = 0; i < 4; ++i)
        state.frames.push_back({art.Get("skeleton_archer_" + std::to_string(i + 2)), times[i]});
    return state;
}

// Raise (0.15 s), swing (0.1 s), the blow (0.15 s, from 0.25 s in), recover (0.15 s).
engine::AnimationState ShieldAttack(const Art& art) {
    engine::AnimationState state;
    state.name = game::SkeletonShield::kAttackState;
    state.loop = false;
    // Taken from the same constant that names shieldIdle, so a renamed idle state is still found
    // after the attack.
    state.next = game::SkeletonShield::kIdleState;
    // The third frame runs from 0.15 + 0.1 = 0.25 s to 0.40 s, and the whole state lasts 0.55 s.
    // Strike events added to a clone have to be kept in step with these times.
    const float times[] = {0.15f, 0.1f, 0.15f, 0.15f};
    // Pictures 6 to 9; the idle uses 0 and 1 and the run 2 to 5.
    for (int i = 0; i < 4; ++i)
        state.frames.push_back({art.Get("skeleton_shield_" + std::to_string(i + 6)), times[i]});
    return state;
}

// "<prefix><first>" … "<prefix><last>"; missing ones stay null (drawn as nothing).
std::vector<const engine::Sprite*> Numbered(const Art& art, std::string_view prefix, int first,
                                            int last) {
    std::vector<const engine::Sprite*> sprites;
    // Both ends are included, so 1 to 4 gives four entries and a first above last gives none.
    // Keeping the nulls holds the places: if thorn_2 is missing, entry 1 is null and thorn_3 is
    // still entry 2.
    for (int i = first; i <= last; ++i)
        sprites.push_back(art.Get(std::string(prefix) + std::to_string(i)));
    return sprites;
}

// Gives all frames the same time and leaves the follow-up state at its default. A null picture
// still becomes a frame, so a missing drawing leaves the timing unchanged. An empty list makes a
// state without frames, which users of the first frame must check for.
engine::AnimationState State(const char* name, const std::vector<const engine::Sprite*>& sprites,
                             float frameTime, bool loop = true) {
    engine::AnimationState state;
    state.name = name;
    state.loop = loop;
    for (const engine::Sprite* s : sprites) state.frames.push_back({s, frameTime});
    return state;
}

template <size_t N>
std::array<const engine::Sprite*, N> Array(const std::vector<const engine::Sprite*>& sprites) {
    // The braces set every entry to null first, so a list shorter than N leaves null at the end
    // instead of garbage. A longer list is cut off at N.
    std::array<const engine::Sprite*, N> out{};
    for (size_t i = 0; i < N && i < sprites.size(); ++i) out[i] = sprites[i];
    return out;
}

}  // namespace

// The banners are listed one by one because their numbering skips 3, which a run from Numbered
// could not express. The chest, rider and shield states take their names from the game classes, so
// those names have one source. The single slime picture, slime_0, is also the first frame of
// slimeWobble.
TowerSprites::TowerSprites(const Art& art)
    : stone(art.Get("stone_tile")),
      stoneDark(art.Get("stone_tile_dark")),
      backWall(art.Get("back_wall_tile")),
      iceDoor(art.Get("ice_door")),
      mantisClaw(art.Get("mantis_claw")),
      jumpPad(art.Get("jump_pad")),
      restGlass(art.Get("rest_glass")),
      slime(art.Get("slime_0")),
      book(art.Get("book")),
      glow(art.Get("glow")),
      chestLeftClosed(art.Get("chest_left_closed")),
      chestRightClosed(art.Get("chest_right_closed")),
      signLeft(art.Get("sign_left")),
      signRight(art.Get("sign_right")),
      thorn(Array<4>(Numbered(art, "thorn_", 1, 4))),
      banner({art.Get("banner_1"), art.Get("banner_2"), art.Get("banner_4"), art.Get("banner_5")}),
      flame(Array<12>(Numbered(art, "flame_", 1, 12))),
      heartGlow(State("Flame Diamond", Numbered(art, "heart_", 0, 3), kHeartFrameTime)),
      coinSpin(State("Coin Spin", Numbered(art, "coin_", 0, 3), kCoinFrameTime)),
      merchantIdle(State("Merchant Idle", Numbered(art, "merchant_", 0, 1), kMerchantFrameTime)),
      torchFlicker(State("Torch Flicker", Numbered(art, "torch_", 0, 2), kTorchFrameTime)),
      candle4Flicker(State("Candle 4 Flicker", Numbered(art, "candle4_", 0, 1), kCandleFrameTime)),
      candle5Flicker(State("Candle 5 Flicker", Numbered(art, "candle5_", 0, 1), kCandleFrameTime)),
      chestOpenLeft(State(game::Chest::kOpenLeftState, Numbered(art, "chest_left_open_", 0, 2),
                          kChestOpenFrameTime, false)),
      chestOpenRight(State(game::Chest::kOpenRightState, Numbered(art, "chest_right_open_", 0, 2),
                           kChestOpenFrameTime, false)),
      slimePiece(art.Get("slime_piece")),
      arrow(art.Get("arrow")),
      slimeWobble(State("Slime Wobble", Numbered(art, "slime_", 0, 1), kSlimeFrameTime)),
      archerWisp(State("Wisp", Numbered(art, "archer_wisp_", 0, 1), kWispFrameTime)),
      archerIdle(State("Skeleton Archer Idle", Numbered(art, "skeleton_archer_", 0, 1),
                       kArcherIdleFrameTime)),
      archerAttack(ArcherAttack(art)),
      riderPatrolIdle(State(game::GoblinRiderMovementStopper::kIdleState,
                            Numbered(art, "goblin_rider_", 0, 1), kRiderIdleFrameTime)),
      riderRide(State(game::GoblinRiderMovementStopper::kRideState,
                      Numbered(art, "goblin_rider_", 2, 5), kRiderGallopFrameTime)),
      shieldIdle(State(game::SkeletonShield::kIdleState, Numbered(art, "skeleton_shield_", 0, 1),
                       kShieldIdleFrameTime)),
      shieldRun(State(game::SkeletonShield::kRunState, Numbered(art, "skeleton_shield_", 2, 5),
                      kShieldRunFrameTime)),
      shieldAttack(ShieldAttack(art)) {}

}  // namespace content
