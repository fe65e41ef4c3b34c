// downspire daily-code: a given date's code, today's by the clock it is handed (the last second
// of a day and the first of the next differ), and a text that is no date refused with exit 2.
#include "app/daily_code_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "game/replay/daily_tower_code.h"
#include "game/replay/run_code.h"

namespace app {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome DailyCode(std::vector<std::string_view> args, int64_t now) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunDailyCodeCommand(args, now, out, err);
    return {code, out.str(), err.str()};
}

uint32_t SeedOf(const std::string& line) {
    const game::RunCodeReadResult read =
        game::DecodeRunCode(line.substr(0, line.size() - 1), DOWNSPIRE_VERSION);
    EXPECT_TRUE(read.code) << read.error;
    return read.code ? read.code->seed : 0;
}

TEST(DailyCodeCommandTest, PrintsTheCodeOfADayOrOfToday) {
    const Outcome dated = DailyCode({"2027-01-04"}, 0);
    EXPECT_EQ(dated.code, kExitOk) << dated.err;
    EXPECT_EQ(SeedOf(dated.out), 4036154837u);
    // 2027-01-04 00:00:00 UTC is 1799020800.
    EXPECT_EQ(DailyCode({}, 1799020800).out, dated.out);
    EXPECT_EQ(DailyCode({}, 1799020800 + 86399).out, dated.out);
    EXPECT_NE(DailyCode({}, 1799020799).out, dated.out);
    EXPECT_EQ(SeedOf(DailyCode({}, 1799020799).out), game::DailySeed(20821));
}

TEST(DailyCodeCommandTest, RefusesWhatIsNoDate) {
    for (std::vector<std::string_view> args : std::vector<std::vector<std::string_view>>{
             {"2027-02-30"}, {"yesterday"}, {"2027-01-04", "2027-01-05"}}) {
        const Outcome o = DailyCode(args, 0);
        EXPECT_EQ(o.code, kExitUsage);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("usage: downspire daily-code"), std::string::npos) << o.err;
    }
    EXPECT_EQ(DailyCode({}, -5).code, kExitUsage);  // a clock before 1970
}

}  // namespace
}  // namespace app
