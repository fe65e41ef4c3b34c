// The game's own files (the window's place, the replays, the log) are written without trusting
// whatever lies at a name beside them: a symlink is not followed, a FIFO is not opened and does
// not block, and a write that fails leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/replay/replay_library.h"
#include "engine/core/log.h"
#include "frontend/window_state.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

game::Replay Sample() {
    game::Replay r;
    r.gameVersion = "0.1.0";
    r.end = {.frames = 40, .score = 3, .floor = 5, .hash = 1};
    return r;
}

struct Writer {
    const char* name;
    const char* file;  // in the data directory
    std::function<bool(const fs::path& dataDir, engine::Log& log)> write;
};

const Writer kWriters[] = {
    {"the window's place", "window.txt",
     [](const fs::path& dir, engine::Log&) {
         return frontend::SaveWindowState(dir / "window.txt", {1, 2, 300, 400, false});
     }},
    {"a run's replay", "replays/run-000001.replay",
     [](const fs::path& dir, engine::Log& log) {
         return !replay::SaveRun(dir, Sample(), log).empty();
     }},
    {"the best run's replay", "replays/best.replay",
     [](const fs::path& dir, engine::Log& log) {
         return !replay::SaveRun(dir, Sample(), log).empty() &&
                fs::exists(dir / "replays/best.replay");
     }},
};

// Every file under `dir`, by its path there.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        names.push_back(fs::relative(entry.path(), dir).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(OwnFileWrites, NothingAtTheOldTemporaryNameIsFollowedOrBlocksTheWrite) {
    const std::pair<const char*, std::function<void(const fs::path& at, const fs::path& victim)>>
        hostile[] = {
            {"a symlink to another file",
             [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
            {"a FIFO",
             [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
            {"a directory", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        };
    for (const Writer& w : kWriters) {
        for (const auto& [what, leave] : hostile) {
            SCOPED_TRACE(std::string(w.name) + ", " + what);
            test_support::TempDir dir;
            const fs::path data = dir.Path() / "data";
            const fs::path file = data / w.file;
            fs::create_directories(file.parent_path());
            const fs::path victim = dir.Path() / "victim";
            std::ofstream(victim) << "not the game's";
            leave(fs::path(file.string() + ".tmp"), victim);
            const std::vector<std::string> before = Listing(data);
            engine::Log log;
            log.SetEchoToStderr(false);

            EXPECT_TRUE(w.write(data, log));
            EXPECT_FALSE(test_support::ReadBytes(file).empty());
            EXPECT_EQ(test_support::ReadBytes(victim), "not the game's");
            std::vector<std::string> after = Listing(data);
            // Only the file written, and the replay a run also writes, are new.
            std::erase_if(after, [&](const std::string& name) {
                return name == w.file || name.starts_with("replays/run-") ||
                       name == "replays/best.replay" ||
                       std::find(before.begin(), before.end(), name) != before.end();
            });
            EXPECT_TRUE(after.empty()) << after.front();
        }
    }
}

// A disk that takes no more than a few bytes: the write fails and leaves no temporary.
TEST(OwnFileWrites, FailedWriteLeavesNothingBehind) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        test_support::TempDir dir;
        const fs::path data = dir.Path() / "data";
        fs::create_directories(data / "replays");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{16, 16};
            setrlimit(RLIMIT_FSIZE, &small);
            engine::Log log;
            log.SetEchoToStderr(false);
            _exit(w.write(data, log) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
        EXPECT_EQ(Listing(data), std::vector<std::string>{"replays"});
    }
}

TEST(OwnFileWrites, LogIsNeverAFifoOrADevice) {
    test_support::TempDir dir;
    const fs::path fifo = dir.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& path : {fifo, fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        engine::Log log;
        log.SetEchoToStderr(false);
        EXPECT_FALSE(log.OpenFile(path));
        EXPECT_NE(log.Lines().back().find("is not a regular file"), std::string::npos)
            << log.Lines().back();
    }
    engine::Log log;
    log.SetEchoToStderr(false);
    ASSERT_TRUE(log.OpenFile(dir.Path() / "game.log"));
    log.Info("kept");
    EXPECT_EQ(test_support::ReadBytes(dir.Path() / "game.log"), "info: kept\n");
}

}  // namespace
}  // namespace app
