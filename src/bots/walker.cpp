#include "bots/walker.h"

#include <algorithm>
#include <cmath>

#include "bots/arc.h"
#include "game/run/player_control.h"

namespace bots {

namespace {

// Half the hero's width and height (its body is 0.4 × 0.5).
constexpr float kHeroHalfWidth = 0.2f;
constexpr float kHeroHalfHeight = 0.25f;
// Still: the vertical speed of a hero standing on a floor or clinging to a claw.
constexpr float kStill = 0.1f;
// Falling fast enough that a chained jump is worth its cost.
constexpr float kFalling = -1.0f;
// Decisions without coming closer before the hero counts as stuck.
constexpr int kStuckDecisions = 12;
// How close a wall ahead must be to be climbed with a jump in the air.
constexpr float kClimbWithin = 0.7f;
// Coming this much closer is progress.
constexpr float kProgress = 0.05f;
// A body this close above a wall rests on it rather than reaching into it.
constexpr float kTouching = 0.05f;
// A blink stops this short of the floor's outer walls.
constexpr float kBlinkWallMargin = game::PlayerControl::kBlinkWallMargin;
// A jump is worth its cost when it lands this much nearer.
constexpr float kWorthAJump = 0.1f;
// A landing this close to a hazard or an enemy, sideways and in height, lands on it, which
// counts as this much farther from the goal.
constexpr float kHazardWidth = 0.45f;
constexpr float kHazardHeight = 0.6f;
constexpr float kHazardCost = 3.0f;

Move JumpTo(float dx) { return dx > 0.0f ? Move::RightJump : Move::LeftJump; }
Move BlinkTo(float dx) { return dx > 0.0f ? Move::RightBlink : Move::LeftBlink; }

}  // namespace

bool Walker::Grounded(const View& view) {
    // At the top of a jump the hero is still too, but a jump has been spent.
    return std::fabs(view.velocity.y) < kStill && view.jumps >= view.maxJumps;
}

const Thing* Walker::WallBetween(const View& view, float x, float within) const {
    const float dx = x - view.hero.x;
    const Thing* nearest = nullptr;
    float nearestGap = within;
    for (const Thing& t : view.things) {
        if (t.kind != ThingKind::Wall) continue;
        // The floor the hero stands on touches it; only what reaches into its body is in the way.
        const float overlapY = t.size.y / 2.0f + kHeroHalfHeight - kTouching;
        if (std::fabs(t.position.y - view.hero.y) >= overlapY) continue;
        const float gap = (t.position.x - view.hero.x) * (dx > 0.0f ? 1.0f : -1.0f) -
                          t.size.x / 2.0f - kHeroHalfWidth;
        const bool beforeTarget = std::fabs(t.position.x - view.hero.x) < std::fabs(dx);
        if (gap < -kHeroHalfWidth || !beforeTarget) continue;
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = &t;
        }
    }
    return nearest;
}

bool Walker::HazardAt(const View& view, float x, float ground) {
    for (const Thing& t : view.things) {
        if (t.kind != ThingKind::Hazard && t.kind != ThingKind::Enemy) continue;
        if (std::fabs(t.position.x - x) < kHazardWidth &&
            std::fabs(t.position.y - ground) < kHazardHeight)
            return true;
    }
    return false;
}

bool Walker::Toward(const View& view, float x, float reach, Controls& controls) {
    const float dx = x - view.hero.x;
    const float distance = std::fabs(dx);
    if (distance <= reach) {
        decisionsWithoutProgress_ = 0;
        bestDistance_ = distance;
        return true;
    }
    if (distance < bestDistance_ - kProgress) {
        bestDistance_ = distance;
        decisionsWithoutProgress_ = 0;
    } else {
        ++decisionsWithoutProgress_;
    }
    const bool stuck = decisionsWithoutProgress_ >= kStuckDecisions;
    if (stuck) {
        bestDistance_ = distance;  // a fresh start after the way out
        decisionsWithoutProgress_ = 0;
    }

    if (style_.blinkThroughWalls && view.blinkReady) {
        const Thing* wall = WallBetween(view, x, view.blinkDistance);
        const bool passes = wall && std::fabs(wall->position.x - view.hero.x) +
                                            wall->size.x / 2.0f + kHeroHalfWidth <
                                        view.blinkDistance;
        if (passes || (stuck && distance > view.blinkDistance)) {
            controls.Press(BlinkTo(dx));
            return false;
        }
    }
    if (view.jumps < 1) {
        // Out of jumps on the floor: the budget refills only on entering a pad or a claw, so a
        // blink is the way off the spot and back.
        if (view.blinkReady && std::fabs(view.velocity.y) < kStill) controls.Press(BlinkTo(dx));
        return false;
    }
    // Of the three choices (nothing, a jump toward, a jump away for a run-up), the one that comes
    // down nearest x, away from hazards; a jump only when it lands clearly better.
    const float ground = StandingHeight(view.floor);
    const auto cost = [&](float landing) {
        const bool onHazard = style_.dodgeHazards && HazardAt(view, landing, ground);
        return std::fabs(landing - x) + (onHazard ? kHazardCost : 0.0f);
    };
    const float still = cost(LandingX(view.hero, view.velocity, ground));
    const float toward = cost(LandingX(view.hero, JumpVelocity(dx > 0.0f, view.slimed), ground));
    const float away = cost(LandingX(view.hero, JumpVelocity(dx < 0.0f, view.slimed), ground));
    const bool climb = view.velocity.y < kFalling && WallBetween(view, x, kClimbWithin);
    // In the air a later jump may land better still, so one is spent only on a landing in reach;
    // on the ground waiting changes nothing, so any clear improvement is taken.
    const bool grounded = Grounded(view);
    const auto worth = [&](float landing) {
        return landing < still - kWorthAJump && (grounded || landing <= reach);
    };
    // A jump covers about a metre, too much for the last half metre to a door by a side wall; a
    // blink first, then a jump back, covers what jumps cannot.
    if (grounded && view.blinkReady && std::min(toward, away) > reach) {
        for (const bool right : {dx > 0.0f, dx < 0.0f}) {
            const float bx = std::clamp(view.hero.x + (right ? 1.0f : -1.0f) * view.blinkDistance,
                                        view.leftBoundary + kBlinkWallMargin,
                                        view.rightBoundary - kBlinkWallMargin);
            const engine::Vec2 at{bx, view.hero.y};
            const float then =
                std::min({cost(bx), cost(LandingX(at, JumpVelocity(true, view.slimed), ground)),
                          cost(LandingX(at, JumpVelocity(false, view.slimed), ground))});
            if (then <= reach) {
                controls.Press(right ? Move::RightBlink : Move::LeftBlink);
                return false;
            }
        }
    }
    if (stuck) {
        // A claw held on one side forbids a jump that way: every other try goes the other way.
        backOff_ = !backOff_;
        controls.Press(JumpTo(backOff_ ? -dx : dx));
    } else if (climb || (toward <= away && worth(toward))) {
        controls.Press(JumpTo(dx));
    } else if (worth(away)) {
        controls.Press(JumpTo(-dx));
    }
    return false;
}

void Walker::HopToward(const View& view, float x, Controls& controls) {
    if (Grounded(view)) controls.Press(JumpTo(x - view.hero.x));
}

}  // namespace bots
