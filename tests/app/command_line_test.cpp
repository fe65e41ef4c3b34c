#include "app/command_line.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/run.h"

namespace app {
namespace {

using Args = std::vector<std::string_view>;

// Labels a failing row in the test log. The row without arguments gives an empty label.
std::string Joined(const Args& args) {
    std::string s;
    for (std::string_view a : args) s += std::string(a) + " ";
    return s;
}

TEST(CommandLine, GoodArgumentsFillTheOptions) {
    const struct {
        Args args;
        Options expected;
    } cases[] = {
        {{}, {}},
        {{"--help"}, {.command = Command::Help}},
        {{"--version"}, {.command = Command::Version}},
        {{"--seed", "42"}, {.seed = 42}},
        {{"--seed=7"}, {.seed = 7}},
        {{"--seed", "18446744073709551615"}, {.seed = UINT64_MAX}},
        {{"--screenshot", "a.png", "--frames", "120"}, {.screenshotPath = "a.png", .frames = 120}},
        {{"--frames=1"}, {.frames = 1}},
        {{"--data-dir", "/tmp/d", "--log", "l.txt"}, {.dataDir = "/tmp/d", .logPath = "l.txt"}},
        {{"--ads=fail", "--debug-menu"}, {.adsFail = true, .debugMenu = true}},
        {{"--ads", "fail"}, {.adsFail = true}},
        {{"--payments=simulated"}, {.simulatedPayments = true}},
        {{"scenario", "shop.scn", "--payments", "simulated"},
         {.command = Command::Scenario, .simulatedPayments = true, .scenarioPath = "shop.scn"}},
        {{"--press", "RestartButton@0.5", "--press=PauseButton@3"},
         {.presses = {{"RestartButton", 0.5}, {"PauseButton", 3.0}}}},
        {{"--renderer", "software"}, {.renderer = frontend::RendererChoice::Software}},
        {{"--renderer=gpu"}, {.renderer = frontend::RendererChoice::Gpu}},
        {{"--renderer=auto"}, {.renderer = frontend::RendererChoice::Auto}},
        {{"scenario", "door.scn", "--seed", "3"},
         {.command = Command::Scenario, .seed = 3, .scenarioPath = "door.scn"}},
        {{"--seed", "3", "scenario", "door.scn"},
         {.command = Command::Scenario, .seed = 3, .scenarioPath = "door.scn"}},
        {{"scenario", "door.scn", "--help"},
         {.command = Command::Help, .scenarioPath = "door.scn"}},
        {{"--leaderboard", "http://127.0.0.1:8080"}, {.leaderboardUrl = "http://127.0.0.1:8080"}},
        {{"--leaderboard-name=Ada L."}, {.leaderboardName = "Ada L."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const ParseResult r = ParseCommandLine(c.args);
        ASSERT_TRUE(r.options.has_value()) << r.error;
        EXPECT_TRUE(*r.options == c.expected);
    }
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    const Args cases[] = {
        {"--bogus"},
        {"play"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "abc"},
        {"--seed", "12x"},
        {"--seed", "18446744073709551616"},
        {"--frames", "0"},
        {"--frames", "-5"},
        {"--frames="},
        {"--ads=maybe"},
        {"--ads"},
        {"--payments=real"},
        {"--payments"},
        {"--debug-menu=1"},
        {"--help=yes"},
        {"--data-dir"},
        {"--press", "RestartButton"},
        {"--press", "@2"},
        {"--press", "RestartButton@-1"},
        {"--press", "RestartButton@soon"},
        {"--renderer"},
        {"--renderer=opengl"},
        {"--leaderboard"},
        {"--leaderboard-name"},
        {"scenario"},
        {"scenario", "a.scn", "b.scn"},
        {"scenario", "a.scn", "scenario", "b.scn"},
    };
    for (const Args& args : cases) {
        const ParseResult r = ParseCommandLine(args);
        SCOPED_TRACE(Joined(args));
        EXPECT_FALSE(r.options.has_value());
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(CommandLine, ExitCodesAndWhereTheTextGoes) {
    const struct {
        Args args;
        int code;
        std::string out;  // expected start of stdout
        std::string err;  // expected start of stderr
        bool usageOnStderr;
    } cases[] = {
        {{"--help"}, kExitOk, "usage: downspire", "", false},
        {{"--version"}, kExitOk, "downspire " DOWNSPIRE_VERSION "\n", "", false},
        {{"--frames", "zero"}, kExitUsage, "", "downspire: --frames needs", true},
        {{"--nope"}, kExitUsage, "", "downspire: unknown argument '--nope'", true},
        {{"--leaderboard", "https://board.example/"},
         kExitUsage,
         "",
         "downspire: --leaderboard: 'https://board.example/' is not an http:// URL",
         false},
        {{"scenario", "x.scn"},
         kExitUsage,
         "",
         "x.scn: cannot read the file: No such file or directory\n",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::Run(c.args, out, err), c.code);
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
        EXPECT_EQ(err.str().substr(0, c.err.size()), c.err);
        EXPECT_EQ(out.str().empty(), c.out.empty());
        EXPECT_EQ(err.str().empty(), c.err.empty());
        EXPECT_EQ(err.str().find("usage: downspire") != std::string::npos, c.usageOnStderr);
    }
}

// The whole start-up, under SDL's dummy video driver: a screenshot that cannot be written fails
// the run with exit code 1.
TEST(CommandLine, UnwritableScreenshotExitsWithOne) {
    // SDL reads these hints when it starts its video and audio, so they have to be set before Run.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::string dataDir =
        (std::filesystem::path(::testing::TempDir()) / "downspire_cli_data").string();
    // The folder in the middle of this path is not created, which is what makes the screenshot
    // unwritable.
    const std::string shot =
        (std::filesystem::path(::testing::TempDir()) / "no such dir" / "shot.png").string();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        app::Run(Args{"--data-dir", dataDir, "--seed", "1", "--screenshot", shot, "--frames", "2"},
                 out, err),
        kExitFailure);
    EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace app
