// The kill soak: the scenario runner plays and banks runs on one data directory and is killed
// with SIGKILL at a random moment, again and again. After every kill the store must pass
// SQLite's integrity check, must not have been moved aside by the game, and no value that only
// grows (balances, high score, experience, tokens, unlock flags) may have gone back, and every
// replay the game kept in the directory's replays/ must read back whole.
//
//   downspire_kill_soak GAME SCRIPT [--kills N] [--seed S] [--dir DIR]
//
// The moments are drawn from the seed over the length of one whole run of the script, measured
// first, so the same seed draws the same moments. Prints one line per fault and a summary;
// exit code 0 when there were none.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/replay/replay.h"
#include "kill_soak/progress.h"

namespace {

namespace fs = std::filesystem;

struct Settings {
    std::string game;
    std::string script;
    int kills = 1000;
    unsigned seed = 1;
    fs::path dir;
};

bool ParseArgs(int argc, char** argv, Settings& s) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--kills" && hasValue) {
            s.kills = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            s.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--dir" && hasValue) {
            s.dir = argv[++i];
        } else {
            rest.push_back(arg);
        }
    }
    if (rest.size() != 2 || s.kills < 1) return false;
    s.game = rest[0];
    s.script = rest[1];
    return true;
}

pid_t StartGame(const Settings& s) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    const std::string dir = s.dir.string();
    execl(s.game.c_str(), "downspire", "scenario", s.script.c_str(), "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
}

enum class Ending { Killed, Finished, Failed };

// A game that ends by itself must end well: a crash or a failed script is a fault too.
Ending EndingOf(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
}

// Waits up to `delay` for the game to end by itself, then kills it.
Ending KillAfter(pid_t child, std::chrono::microseconds delay) {
    const auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child) return EndingOf(status);
        const timespec pause{0, 200'000};
        nanosleep(&pause, nullptr);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // It may have ended by itself just before the signal.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Ending::Killed : EndingOf(status);
}

std::chrono::microseconds OneWholeRun(const Settings& s, Ending& ending) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = StartGame(s);
    int status = 0;
    waitpid(child, &status, 0);
    ending = EndingOf(status);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

bool AnythingMovedAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// One line for every kept replay (a run's, or the best run's copy) that does not read back.
std::vector<std::string> BrokenReplays(const fs::path& dir) {
    std::vector<std::string> broken;
    std::error_code ec;
    for (fs::directory_iterator it(dir / "replays", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".replay") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const game::ReplayReadResult read = game::ReadReplay(text.str());
        if (!read.replay) broken.push_back(it->path().filename().string() + ": " + read.error);
    }
    return broken;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!ParseArgs(argc, argv, s)) {
        std::fprintf(stderr,
                     "usage: downspire_kill_soak GAME SCRIPT [--kills N] [--seed S] [--dir DIR]\n");
        return 2;
    }
    fs::path made;
    if (s.dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "downspire-soak-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return 1;
        made = s.dir = pattern;
    }
    const fs::path file = s.dir / "prefs.sqlite3";

    Ending firstEnding = Ending::Failed;
    const std::chrono::microseconds whole = OneWholeRun(s, firstEnding);
    if (firstEnding != Ending::Finished) {
        std::fprintf(stderr,
                     "the game failed its script or crashed, unkilled: run `%s scenario %s`\n",
                     s.game.c_str(), s.script.c_str());
        return 1;
    }
    kill_soak::Reading last = kill_soak::ReadProgress(file);
    if (last.integrity != "ok") {
        std::fprintf(stderr, "the game did not leave a store in %s: %s\n", s.dir.c_str(),
                     last.integrity.c_str());
        return 1;
    }
    std::mt19937 random(s.seed);
    std::uniform_int_distribution<int64_t> moment(0, whole.count());
    int killed = 0;
    int integrityFailures = 0;
    int lostValues = 0;
    int brokenReplays = 0;
    int gameFailures = 0;
    for (int i = 0; i < s.kills; ++i) {
        const pid_t child = StartGame(s);
        const Ending ending = KillAfter(child, std::chrono::microseconds(moment(random)));
        if (ending == Ending::Killed) ++killed;
        if (ending == Ending::Failed) {
            ++gameFailures;
            std::printf("kill %d: the game ended by itself with a failure\n", i + 1);
        }
        kill_soak::Reading now = kill_soak::ReadProgress(file);
        if (now.integrity != "ok" || AnythingMovedAside(s.dir)) {
            ++integrityFailures;
            std::printf("kill %d: the store failed its check: %s\n", i + 1, now.integrity.c_str());
            continue;
        }
        for (const std::string& line : kill_soak::WentBack(last.progress, now.progress)) {
            ++lostValues;
            std::printf("kill %d: %s\n", i + 1, line.c_str());
        }
        for (const std::string& line : BrokenReplays(s.dir)) {
            ++brokenReplays;
            std::printf("kill %d: a kept replay does not read back: %s\n", i + 1, line.c_str());
        }
        last = std::move(now);
    }
    const auto shown = [&](const char* key) {
        const int64_t v = last.progress[key];
        return v == kill_soak::kAbsent ? std::string("absent") : std::to_string(v);
    };
    const int64_t experience = last.progress["Character 1 experience"];
    std::printf(
        "%d starts, %d killed while playing (one whole run: %.2f s); failed games: %d; "
        "integrity failures: %d; values gone back: %d; broken replays: %d; at the end: %s coins, "
        "high score %s, "
        "character 1 at level %lld with %lld points\n",
        s.kills, killed, static_cast<double>(whole.count()) / 1e6, gameFailures, integrityFailures,
        lostValues, brokenReplays, shown("Currency Coin").c_str(), shown("High Score").c_str(),
        static_cast<long long>(experience >> 32), static_cast<long long>(experience & 0xffffffff));
    if (!made.empty()) fs::remove_all(made);
    return gameFailures == 0 && integrityFailures == 0 && lostValues == 0 && brokenReplays == 0 ? 0
                                                                                                : 1;
}
