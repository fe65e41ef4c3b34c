#include "app/daily_code_command.h"

#include <optional>

#include "app/command_line.h"
#include "game/replay/daily_tower_code.h"

namespace app {

int RunDailyCodeCommand(const std::vector<std::string_view>& args, int64_t nowUnixSeconds,
                        std::ostream& out, std::ostream& err) {
    constexpr const char* kUsage =
        "usage: downspire daily-code [YYYY-MM-DD]  the run code of the day's tower (UTC; today "
        "without a date)\n";
    if (args.size() > 1 || (args.size() == 1 && args[0] == "--help")) {
        (args.size() == 1 ? out : err) << kUsage;
        return args.size() == 1 ? kExitOk : kExitUsage;
    }
    std::optional<int64_t> day = game::UtcDay(nowUnixSeconds);
    if (!args.empty()) day = game::ParseUtcDate(args[0]);
    if (!day || *day < 0 || *day > game::kLastDailyDay) {
        err << "downspire daily-code: '" << (args.empty() ? "today" : args[0])
            << "' is not a date from 1970-01-01 to 9999-12-31 (YYYY-MM-DD)\n"
            << kUsage;
        return kExitUsage;
    }
    out << game::DailyRunCode(*day, DOWNSPIRE_VERSION) << "\n";
    return kExitOk;
}

}  // namespace app
