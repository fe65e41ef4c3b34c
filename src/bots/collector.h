#pragma once
// The greedy way down, shared by the greedy and the shopper bots: on each floor take the nearest
// flame diamond, coin or pickup that no hazard or enemy guards, then the door. Things hanging
// above the floor are taken with a hop from half a step away. A thing not taken after a few
// seconds is given up for the floor (it may be out of reach), so the bot never circles forever.
#include <vector>

#include "bots/controls.h"
#include "bots/view.h"
#include "bots/walker.h"

namespace bots {

class Collector {
public:
    // Chests and merchants are on the way too when `visitStations`.
    explicit Collector(bool visitStations) : visitStations_(visitStations) {}

    // Acts on the run screen only.
    void Act(const View& view, Controls& controls);

private:
    bool Wanted(const View& view, const Thing& thing) const;
    bool GivenUp(const Thing& thing) const;

    bool visitStations_;
    Walker walker_{{.blinkThroughWalls = true, .dodgeHazards = true}};
    int floor_ = -1;
    std::vector<engine::Vec2> givenUp_;
    engine::Vec2 goal_;
    int decisionsOnGoal_ = 0;
};

}  // namespace bots
