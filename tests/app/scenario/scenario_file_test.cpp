/*
 * Writes small scripts to a temporary folder, plays them through app::Run and compares the exit
 * code and the error text. A script that plays through gives kExitOk, an expectation that does not
 * hold gives kExitFailure, and a script that cannot be read or understood gives kExitUsage. The
 * last test depends on the order of its runs, because one script reads what another stored.
 */
#include "app/scenario/scenario_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/run.h"
#include "support/temp_dir.h"

namespace app {
namespace {

// Scripts that name nothing of the game, so they hold whatever scene it builds.
TEST(ScenarioFile, ExitCodeAndOneLinePerProblem) {
    const test_support::TempDir dir;
    const std::string path = (dir.Path() / "case.scn").string();
    const struct {
        std::string_view script;
        int code;
        std::string err;
    } cases[] = {
        {"start\nwait 0.5\nexpect store \"Never Written\" absent\n", kExitOk, ""},
        {"start\n# fine so far\nexpect active \"No Such Object\"\nexpect inactive Nothing\n",
         kExitFailure,
         path +
             ":3: expected \"No Such Object\" active, found no object named \"No Such Object\"\n" +
             path + ":4: expected \"Nothing\" inactive, found no object named \"Nothing\"\n"},
        {"start\nwait 1\nwait later\nexpect active Anything\n", kExitUsage,
         path + ":3: 'later' is not a time in seconds above 0 and up to 3600\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Opening the stream empties the file left by the previous row, and the temporary closes
        // before Run reads it.
        std::ofstream(path) << c.script;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::Run({"scenario", path}, out, err), c.code);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(out.str(), "");
    }
}

TEST(ScenarioFile, UnreadableFileIsAUsageError) {
    const test_support::TempDir dir;
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {(dir.Path() / "missing.scn").string(), "No such file or directory"},
        {dir.Path().string(), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {(dir.Path() / "pipe.scn").string(), "it is not a regular file"},
    };
    // The table above holds only the path; the pipe has to exist before the loop. Opening a pipe
    // for reading waits for a writer, and /dev/zero has no end, so the kind of file must be
    // checked before reading.
    ASSERT_EQ(mkfifo((dir.Path() / "pipe.scn").c_str(), 0600), 0);
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::Run({"scenario", c.path}, out, err), kExitUsage);
        EXPECT_EQ(err.str(), c.path + ": cannot read the file: " + c.why + "\n");
    }
}

// With --data-dir the script plays on the SQLite store there, so a second run sees the first.
TEST(ScenarioFile, DataDirKeepsTheStoreBetweenRuns) {
    const test_support::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const std::string first = (dir.Path() / "first.scn").string();
    const std::string second = (dir.Path() / "second.scn").string();
    std::ofstream(first) << "store \"Kept Key\" = 42\n";
    std::ofstream(second) << "expect store \"Kept Key\" = 42\n";
    std::ostringstream out;
    std::ostringstream err;
    // Without a data folder the key is not there. This failure shows that the later success comes
    // from the stored value.
    EXPECT_EQ(app::Run({"scenario", second}, out, err), kExitFailure);
    EXPECT_EQ(app::Run({"scenario", first, "--data-dir", data}, out, err), kExitOk);
    // Drops the message of the expected failure above, so the last comparison sees only what came
    // after it.
    err.str("");
    EXPECT_EQ(app::Run({"scenario", second, "--data-dir", data}, out, err), kExitOk);
    EXPECT_EQ(err.str(), "");
    // Confirms that the value went through a database file in the given folder.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "prefs.sqlite3"));
}

}  // namespace
}  // namespace app
