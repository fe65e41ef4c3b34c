#pragma once
// How the bots get across a floor, in one place: toward an x on the hero's floor with at most one
// press a decision. A wall piece in the way is blinked through when the blink is ready and
// reaches past it, or climbed with jumps chained in the air. Otherwise the walker compares where
// the hero would come down (arc.h) doing nothing, jumping toward the goal or jumping away from it
// for a run-up, and takes the best, counting a landing on a hazard as a miss when it dodges. A
// hero that has not come closer for a while is stuck (under an arch, against a ledge): it then
// blinks, or jumps toward the goal and away from it in turn. Out of jumps on the ground, it
// blinks.
#include "bots/controls.h"
#include "bots/view.h"

namespace bots {

struct WalkStyle {
    bool blinkThroughWalls = false;
    bool dodgeHazards = false;
};

class Walker {
public:
    explicit Walker(WalkStyle style) : style_(style) {}

    // True when the hero is within `reach` of x (nothing is pressed then).
    bool Toward(const View& view, float x, float reach, Controls& controls);
    // A hop toward x, to take something that hangs above the floor; only from the ground.
    void HopToward(const View& view, float x, Controls& controls);
    static bool Grounded(const View& view);

private:
    const Thing* WallBetween(const View& view, float x, float within) const;
    static bool HazardAt(const View& view, float x, float ground);

    WalkStyle style_;
    float bestDistance_ = 0.0f;
    int decisionsWithoutProgress_ = 0;
    bool backOff_ = false;
};

}  // namespace bots
