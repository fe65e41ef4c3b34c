#include "app/path_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/run.h"
#include "engine/store/data_dir_lock.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Every refusal comes before a window opens or a file is touched.
TEST(PathChecks, FilesThatWouldBeDestroyedAreRefused) {
    const test_support::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const std::string store = data + "/prefs.sqlite3";
    const std::string script = (dir.Path() / "s.scn").string();
    const std::string pipe = (dir.Path() / "pipe").string();
    fs::create_directory(data);
    std::ofstream(store) << "saved progress";
    std::ofstream(store + "-wal") << "its journal";
    std::ofstream(script) << "start\n";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(data + "/replays");
    std::ofstream(data + "/replays/best.replay") << "the best run";
    std::ofstream(data + "/window.txt") << "the window";
    const std::string linkToStore = (dir.Path() / "link.log").string();
    fs::create_hard_link(store, linkToStore);
    const std::string symlinkToData = (dir.Path() / "data-link").string();
    fs::create_directory_symlink(data, symlinkToData);
    const std::string ghost = (dir.Path() / "ghost.replay").string();
    std::ofstream(ghost) << "a ghost";
    const struct {
        std::vector<std::string> args;
        int code;
        std::string line;
    } cases[] = {
        {{"--data-dir", data, "--log", store},
         kExitUsage,
         "--log '" + store + "' is in the game's data directory '" + data + "'"},
        {{"--data-dir", data, "--log", data + "/../data/prefs.sqlite3-wal"},
         kExitUsage,
         "is in the game's data directory"},
        {{"--data-dir", data, "--screenshot", store},
         kExitUsage,
         "--screenshot '" + store + "' is in the game's data directory"},
        {{"--data-dir", data, "--log", data + "/replays/best.replay"},
         kExitUsage,
         "is in the game's data directory"},
        {{"--data-dir", data, "--screenshot", data + "/window.txt"},
         kExitUsage,
         "is in the game's data directory"},
        {{"--data-dir", data, "--log", linkToStore},
         kExitUsage,
         "--log '" + linkToStore + "' is the game's own file '" + store + "' under another name"},
        {{"--data-dir", data, "--screenshot", symlinkToData + "/window.txt"},
         kExitUsage,
         "is in the game's data directory"},
        {{"--data-dir", data, "--ghost", ghost, "--log", ghost},
         kExitUsage,
         "--log '" + ghost + "' is the --ghost replay"},
        {{"scenario", script, "--log", script},
         kExitUsage,
         "--log '" + script + "' is the scenario script"},
        {{"--data-dir", data, "--log", pipe},
         kExitUsage,
         "--log '" + pipe + "' is not a regular file"},
        {{"--data-dir", data, "--screenshot", dir.Path().string()},
         kExitUsage,
         "is not a regular file"},
        {{"--data-dir", data, "--log", "l.txt", "--screenshot", "./l.txt"},
         kExitUsage,
         "is the log file"},
        {{"--data-dir", data, "--screenshot", dir.Path().string() + "/missing/shot.png"},
         kExitFailure,
         "its directory does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::Run({c.args.begin(), c.args.end()}, out, err), c.code);
        const std::string said = err.str();
        EXPECT_NE(said.find(c.line), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    }
    // Compared as truths: a store that was opened is binary and too long to print.
    EXPECT_TRUE(test_support::ReadBytes(store) == "saved progress");
    EXPECT_TRUE(test_support::ReadBytes(store + "-wal") == "its journal");
    EXPECT_TRUE(test_support::ReadBytes(script) == "start\n");
    EXPECT_TRUE(test_support::ReadBytes(data + "/replays/best.replay") == "the best run");
    EXPECT_TRUE(test_support::ReadBytes(data + "/window.txt") == "the window");
    EXPECT_TRUE(test_support::ReadBytes(ghost) == "a ghost");
    EXPECT_FALSE(fs::exists("l.txt"));
}

TEST(PathChecks, SecondCopyOnOneDataDirSaysSoAndFails) {
    const test_support::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const std::string script = (dir.Path() / "s.scn").string();
    std::ofstream(script) << "start\n";
    // Stays in scope until the test ends, so both runs below meet a folder that is already taken.
    const engine::DataDirLock first(data);
    ASSERT_EQ(first.GetState(), engine::DataDirLock::State::Held);
    // The runs happen in this same process, so the lock must refuse a second holder even there. A
    // lock owned by the process as a whole, such as a POSIX record lock, would let them through.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"scenario", script, "--data-dir", data},
          std::vector<std::string_view>{"--data-dir", data, "--frames", "1"}}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::Run(args, out, err), kExitFailure);
    }
}

}  // namespace
}  // namespace app
