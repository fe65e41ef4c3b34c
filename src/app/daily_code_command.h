#pragma once
// downspire daily-code [YYYY-MM-DD]: the run code of a day's daily tower (today's, by the UTC
// clock, without a date), so that a player, a script or the leaderboard service can name it.
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace app {

// `args` are those after "daily-code"; `nowUnixSeconds` decides "today".
int RunDailyCodeCommand(const std::vector<std::string_view>& args, int64_t nowUnixSeconds,
                        std::ostream& out, std::ostream& err);

}  // namespace app
