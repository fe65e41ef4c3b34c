#pragma once
// A bot plays the game as a player does: it looks at a View and acts through Controls, at each of
// its decisions. The run player (run_player.h) taps PLAY and reads the end of the run; a bot acts
// while the run screen, a chest or a merchant is shown.
#include <memory>
#include <span>
#include <string_view>

#include "bots/controls.h"
#include "bots/view.h"

namespace bots {

class Bot {
public:
    virtual ~Bot() = default;
    virtual void Act(const View& view, Controls& controls) = 0;
};

// The bots by name: idle, door, greedy, shopper. Null for another name.
std::unique_ptr<Bot> MakeBot(std::string_view name);
std::span<const std::string_view> BotNames();

// Each strategy's own file.
std::unique_ptr<Bot> MakeIdleBot();
std::unique_ptr<Bot> MakeDoorBot();
std::unique_ptr<Bot> MakeGreedyBot();
std::unique_ptr<Bot> MakeShopperBot();

}  // namespace bots
