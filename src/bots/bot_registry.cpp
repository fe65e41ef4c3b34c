/*
 * Maps each bot's name to the function that makes it, by exact match.
 */
#include <array>

#include "bots/bot.h"

namespace bots {

namespace {

struct Entry {
    std::string_view name;
    std::unique_ptr<Bot> (*make)();
};

constexpr std::array<Entry, 4> kBots{{
    {"idle", MakeIdleBot},
    {"door", MakeDoorBot},
    {"greedy", MakeGreedyBot},
    {"shopper", MakeShopperBot},
}};

// Listed by hand: when kBots grows, this array grows with it, but a name not added here stays
// empty in BotNames().
constexpr std::array<std::string_view, kBots.size()> kNames{kBots[0].name, kBots[1].name,
                                                            kBots[2].name, kBots[3].name};

}  // namespace

std::unique_ptr<Bot> MakeBot(std::string_view name) {
    for (const Entry& entry : kBots) {
        if (entry.name == name) return entry.make();
    }
    return nullptr;
}

std::span<const std::string_view> BotNames() { return kNames; }

}  // namespace bots
