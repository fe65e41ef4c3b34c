#pragma once
// Where the hero comes down: its flight integrated as the physics integrates it, one 0.02 s step
// at a time (gravity, then the linear drag, then the move), until it sinks to the height it
// stands at on its floor. A player learns this arc by feel; the bots compute it from the hero's
// tuning, so they can tell which of their moves lands nearest where they want to be. Walls are
// not in it: the walker deals with those.
#include "engine/scene/math.h"

namespace bots {

// The height of the hero's middle when it stands on floor `floor`.
float StandingHeight(int floor);
// The velocity a jump gives (a jump first stops the hero).
engine::Vec2 JumpVelocity(bool right, bool slimed);
// Where a hero at `position` moving at `velocity` lands at `groundY`; a hero at or below it
// slides to a stop instead.
float LandingX(engine::Vec2 position, engine::Vec2 velocity, float groundY);

}  // namespace bots
