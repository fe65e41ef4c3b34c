/*
 * Checks that a log sends the same prefixed line to memory, to an open file and to stderr, that
 * the echo can be switched off, and that memory keeps a limited number of lines.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, which then fails the comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogTest, WritesPrefixedLinesToMemoryFileAndStderr) {
    // Declared before the log, so the log is destroyed first and no longer has its file open when
    // the directory object goes.
    test_support::TempDir dir;
    Log log;
    ASSERT_TRUE(log.OpenFile(dir.Path() / "game.log"));
    testing::internal::CaptureStderr();
    log.Info("tower ready");
    log.Error("no sound");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "info: tower ready\nerror: no sound\n");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"info: tower ready", "error: no sound"}));
    // Each line is flushed as it is written, so the file is complete while the log is open.
    EXPECT_EQ(ReadFile(dir.Path() / "game.log"), "info: tower ready\nerror: no sound\n");
}

TEST(LogTest, QuietLogWritesNothingToStderr) {
    Log log;
    log.SetEchoToStderr(false);
    testing::internal::CaptureStderr();
    log.Info("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(LogTest, KeepsOnlyTheLastLines) {
    Log log;
    log.SetEchoToStderr(false);
    // Five messages more than fit, numbered from 0: 0 to 4 are pushed out and 5 becomes the
    // oldest.
    for (size_t i = 0; i < Log::kKeptLines + 5; ++i) log.Info(std::to_string(i));
    ASSERT_EQ(log.Lines().size(), Log::kKeptLines);
    EXPECT_EQ(log.Lines().front(), "info: 5");
    EXPECT_EQ(log.Lines().back(), "info: " + std::to_string(Log::kKeptLines + 4));
}

TEST(LogTest, FileThatCannotBeOpenedIsReported) {
    test_support::TempDir dir;
    Log log;
    log.SetEchoToStderr(false);
    // The folder "missing" was never created, so opening fails and the log records the failure
    // itself.
    EXPECT_FALSE(log.OpenFile(dir.Path() / "missing" / "game.log"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("error: ", 0), 0u);
}

}  // namespace
}  // namespace engine
