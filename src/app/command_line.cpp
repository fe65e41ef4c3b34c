#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "app/arg_parsing.h"

namespace app {

namespace {

using cli::ParseNumber;

// Seconds of game time: digits with an optional fraction, "2" or "1.5".
bool ParseSeconds(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "1.5s" is refused. from_chars also reads "inf" and "nan",
    // which isfinite turns away. On failure `out` may already be changed.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) &&
           out >= 0.0;
}

// No options means failure; a successful parse returns options with an empty message.
ParseResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }

ParseResult BadValue(std::string_view option, std::string_view value, std::string_view wanted) {
    // For --frames 0 this reads: --frames needs a count above 0, not '0'.
    return Fail(cli::BadValueMessage(option, value, wanted));
}

}  // namespace

std::string UsageText() {
    return "usage: downspire [options]           play the game in a window\n"
           "       downspire scenario FILE       run a scripted scenario without a window\n"
           "       downspire sim [options]       play seeded runs with a bot (sim --help)\n"
           "       downspire replay [--verify] FILE  watch or verify a replay (replay --help)\n"
           "       downspire daily-code [DATE]   the run code of a day's tower (YYYY-MM-DD, UTC)\n"
           "\n"
           "options:\n"
           "  --help               show this text\n"
           "  --version            show the version\n"
           "  --data-dir DIR       keep the saved progress in DIR\n"
           "  --seed N             seed the random numbers with N (default: from the clock)\n"
           "  --ads=fail           every advertisement fails to load\n"
           "  --payments=simulated buy the packages on a simulated payment platform\n"
           "                       (default: none, the packages are not available)\n"
           "  --screenshot FILE    save the window as a PNG after the frames, then exit\n"
           "  --frames N           play N frames, then exit (60 with --screenshot)\n"
           "  --log FILE           also write the log to FILE\n"
           "  --debug-menu         show the debug menu\n"
           "  --press NAME@SECONDS tap the button named NAME at that game time (repeatable)\n"
           "  --run-code CODE      play the tower of a run code (shown at the end of a run)\n"
           "  --ghost FILE         race the ghost of a replay on its tower\n"
           "  --renderer NAME      draw with 'software' or 'gpu' (default 'auto': software\n"
           "                       when the only OpenGL is a software rasterizer)\n"
           "  --leaderboard URL    send the day's tries to the leaderboard server at an\n"
           "                       http:// URL and show its board (default: none)\n"
           "  --leaderboard-name NAME  the name the boards show for you (kept)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string_view>& args) {
    Options options;
    bool help = false;
    bool version = false;
    bool scenario = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // Options with a value take it as "--name=value" or as the next argument.
        const cli::Option option = cli::SplitOption(args[i]);
        const std::string_view arg = option.name;
        std::string_view v;
        const bool takesValue = arg == "--data-dir" || arg == "--seed" || arg == "--ads" ||
                                arg == "--payments" || arg == "--screenshot" || arg == "--frames" ||
                                arg == "--log" || arg == "--press" || arg == "--run-code" ||
                                arg == "--ghost" || arg == "--renderer" || arg == "--leaderboard" ||
                                arg == "--leaderboard-name";
        if (option.inlineValue && !takesValue) return Fail(std::string(arg) + " takes no value");
        if (takesValue && (v = cli::TakeValue(option, args, i)).empty())
            return Fail(std::string(arg) + " needs a value");

        if (arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--debug-menu") {
            options.debugMenu = true;
        } else if (arg == "--data-dir") {
            options.dataDir = v;
        } else if (arg == "--log") {
            options.logPath = v;
        } else if (arg == "--screenshot") {
            options.screenshotPath = v;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!ParseNumber(v, seed)) return BadValue(arg, v, "a whole number");
            options.seed = seed;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!ParseNumber(v, frames) || frames < 1) return BadValue(arg, v, "a count above 0");
            options.frames = frames;
        } else if (arg == "--press") {
            const size_t at = v.rfind('@');
            double seconds = 0.0;
            if (at == std::string_view::npos || at == 0 ||
                !ParseSeconds(v.substr(at + 1), seconds)) {
                return BadValue(arg, v, "NAME@SECONDS");
            }
            options.presses.push_back({std::string(v.substr(0, at)), seconds});
        } else if (arg == "--run-code") {
            options.runCode = v;
        } else if (arg == "--ghost") {
            options.ghostPath = v;
        } else if (arg == "--leaderboard") {
            options.leaderboardUrl = v;
        } else if (arg == "--leaderboard-name") {
            options.leaderboardName = std::string(v);
        } else if (arg == "--renderer") {
            using frontend::RendererChoice;
            if (v == "auto") {
                options.renderer = RendererChoice::Auto;
            } else if (v == "software") {
                options.renderer = RendererChoice::Software;
            } else if (v == "gpu") {
                options.renderer = RendererChoice::Gpu;
            } else {
                return BadValue(arg, v, "'auto', 'software' or 'gpu'");
            }
        } else if (arg == "--ads") {
            if (v != "fail") return BadValue(arg, v, "'fail'");
            options.adsFail = true;
        } else if (arg == "--payments") {
            if (v != "simulated") return BadValue(arg, v, "'simulated'");
            options.simulatedPayments = true;
        } else if (arg == "scenario" && !scenario) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Fail("scenario needs a FILE");
            scenario = true;
            options.scenarioPath = args[++i];
        } else {
            return Fail("unknown argument '" + std::string(args[i]) + "'");
        }
    }
    if (help) {
        options.command = Command::Help;
    } else if (version) {
        options.command = Command::Version;
    } else if (scenario) {
        options.command = Command::Scenario;
    }
    return {options, {}};
}

}  // namespace app
