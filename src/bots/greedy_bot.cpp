// greedy: takes every flame diamond, coin and pickup on its way down that no thorn or enemy
// guards, blinks through the walls between, and takes whatever a chest it lands on offers
// first. It plays as a player who wants the score and does not think about the shop.
#include "bots/bot.h"
#include "bots/collector.h"
#include "bots/targets.h"

namespace bots {

namespace {

class GreedyBot : public Bot {
public:
    void Act(const View& view, Controls& controls) override {
        if (view.screen != Screen::Play) return TakeWhatIsOffered(view, controls);
        collector_.Act(view, controls);
    }

private:
    Collector collector_{false};
};

}  // namespace

std::unique_ptr<Bot> MakeGreedyBot() { return std::make_unique<GreedyBot>(); }

}  // namespace bots
