// idle: never moves. It shows what the tower does to a player who does nothing: how long the
// first floor's drain takes to end a run.
#include "bots/bot.h"
#include "bots/targets.h"

namespace bots {

namespace {

class IdleBot : public Bot {
public:
    void Act(const View& view, Controls& controls) override { TakeWhatIsOffered(view, controls); }
};

}  // namespace

std::unique_ptr<Bot> MakeIdleBot() { return std::make_unique<IdleBot>(); }

}  // namespace bots
