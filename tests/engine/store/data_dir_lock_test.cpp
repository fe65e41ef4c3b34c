/*
 * Checks the state a DataDirLock reports when it gets the directory, when another lock holds it,
 * and when no lock can be made.
 */
#include "engine/store/data_dir_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(DataDirLockTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    test_support::TempDir dir;
    // Neither directory exists yet, so taking the lock has to create them.
    const std::filesystem::path data = dir.Path() / "new" / "data";
    {
        const DataDirLock first(data);
        EXPECT_EQ(first.GetState(), DataDirLock::State::Held);
        const DataDirLock second(data);
        EXPECT_EQ(second.GetState(), DataDirLock::State::HeldByAnother);
    }
    // The lock file stays; what counts is whether a live process holds it.
    EXPECT_TRUE(std::filesystem::exists(data / DataDirLock::kFileName));
    const DataDirLock again(data);
    EXPECT_EQ(again.GetState(), DataDirLock::State::Held);
}

TEST(DataDirLockTest, DirectoryThatCannotHoldTheLockIsUnavailable) {
    test_support::TempDir dir;
    // A regular file takes the directory's place, so no lock file can be made inside it.
    std::ofstream(dir.Path() / "occupied") << "x";
    const DataDirLock lock(dir.Path() / "occupied");
    EXPECT_EQ(lock.GetState(), DataDirLock::State::Unavailable);
}

}  // namespace
}  // namespace engine
