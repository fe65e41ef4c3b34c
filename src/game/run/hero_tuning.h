#pragma once
// The hero's physical tuning, in one place: the body the scene gives the hero and the values a
// run sets on it. With the world's gravity and the physics step these numbers decide how far a
// jump carries and so whether every room of the tower can be crossed, so the controller, the
// hero's template and the tests that prove the rooms passable all read them from here.
//
// They live in the game layer, not in the content, because the controller itself sets most of
// them (the impulses at its start call, gravity and drag at every run start, the start place);
// the body's shape, mass and friction are scene data kept beside them, since a jump is the
// product of all of them together.
#include "engine/scene/math.h"

namespace game::hero_tuning {

// The body.
inline constexpr engine::Vec2 kColliderSize{0.4f, 0.5f};
inline constexpr float kMass = 1.0f;
inline constexpr float kFriction = 0.0f;  // slides along walls instead of sticking to them
inline constexpr float kBounciness = 0.0f;

// The jump impulse (xForce, yForce); a slimed hero jumps with this fraction of it.
inline constexpr float kXForce = 5.0f;
inline constexpr float kYForce = 7.0f;
inline constexpr float kSlimedJumpFactor = 0.5f;

// What a run start sets: gravity scale and linear drag, the slower slide down a mantis claw, and
// where the hero enters the tower (above floor 1, which it drops into).
inline constexpr float kNormalGravity = 4.0f;
inline constexpr float kNormalDrag = 3.0f;
inline constexpr float kMantisClawGravity = 0.5f;
inline constexpr engine::Vec2 kStartPosition{0.0f, 7.0f};

// Weightless in the lobby, before the first run start gives it its gravity.
inline constexpr float kLobbyGravity = 0.0f;

}  // namespace game::hero_tuning
