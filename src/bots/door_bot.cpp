// door: heads for the door of its floor and nothing else, blinking only to line up with a door
// and walking into whatever is in the way. The shortest way down for a player who looks at
// nothing but the door.
#include "bots/bot.h"
#include "bots/targets.h"
#include "bots/walker.h"

namespace bots {

namespace {

class DoorBot : public Bot {
public:
    void Act(const View& view, Controls& controls) override {
        if (view.screen != Screen::Play) return TakeWhatIsOffered(view, controls);
        if (const auto door = NearestWayDown(view))
            walker_.Toward(view, *door, kOnTheWayDown, controls);
    }

private:
    Walker walker_{{.blinkThroughWalls = false, .dodgeHazards = false}};
};

}  // namespace

std::unique_ptr<Bot> MakeDoorBot() { return std::make_unique<DoorBot>(); }

}  // namespace bots
