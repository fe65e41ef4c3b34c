#include "bots/collector.h"

#include <cmath>

#include "bots/targets.h"

namespace bots {

namespace {

// About four seconds of decisions on one thing before it is given up.
constexpr int kGiveUpDecisions = 66;
// A thing is taken or out of reach: how far apart two places may be and still be one thing.
constexpr float kSamePlace = 0.05f;
// What no hazard or enemy may stand closer to, sideways.
constexpr float kGuardClearance = 0.4f;
// Higher than this above the hero's middle a thing needs a hop.
constexpr float kRaised = 0.3f;
// The hop starts this far short of the thing, and from no farther than kHopFrom.
constexpr float kHopShort = 0.45f;
constexpr float kHopFrom = 0.8f;
// Things lower than this under the hero's middle lie on the floor below; higher than kOutOfReach
// above it they hang under the ceiling, beyond a hop.
constexpr float kUnderFloor = 0.6f;
constexpr float kOutOfReach = 2.0f;
constexpr float kOnTheThing = 0.3f;

bool Same(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(a.x - b.x) < kSamePlace && std::fabs(a.y - b.y) < kSamePlace;
}

}  // namespace

bool Collector::GivenUp(const Thing& thing) const {
    for (engine::Vec2 at : givenUp_) {
        if (Same(at, thing.position)) return true;
    }
    return false;
}

bool Collector::Wanted(const View& view, const Thing& thing) const {
    switch (thing.kind) {
        case ThingKind::Heart:
        case ThingKind::Coin:
        case ThingKind::Pickup:
            break;
        case ThingKind::Chest:
        case ThingKind::Merchant:
            if (!visitStations_) return false;
            break;
        default:
            return false;
    }
    const float dy = thing.position.y - view.hero.y;
    return dy > -kUnderFloor && dy < kOutOfReach && !GivenUp(thing) &&
           !DangerNear(view, thing.position, kGuardClearance);
}

void Collector::Act(const View& view, Controls& controls) {
    if (view.screen != Screen::Play) return;
    if (view.floor != floor_) {
        floor_ = view.floor;
        givenUp_.clear();
    }
    const Thing* goal = Nearest(view, [&](const Thing& t) { return Wanted(view, t); });
    if (!goal) {
        if (const auto door = NearestWayDown(view))
            walker_.Toward(view, *door, kOnTheWayDown, controls);
        return;
    }
    if (Same(goal->position, goal_)) {
        if (++decisionsOnGoal_ > kGiveUpDecisions) givenUp_.push_back(goal_);
    } else {
        goal_ = goal->position;
        decisionsOnGoal_ = 0;
    }
    const float dx = goal->position.x - view.hero.x;
    if (goal->position.y - view.hero.y < kRaised) {
        walker_.Toward(view, goal->position.x, kOnTheThing, controls);
    } else if (std::fabs(dx) > kHopFrom) {
        const float side = dx > 0.0f ? 1.0f : -1.0f;
        walker_.Toward(view, goal->position.x - side * kHopShort, kOnTheThing, controls);
    } else {
        walker_.HopToward(view, goal->position.x, controls);
    }
}

}  // namespace bots
