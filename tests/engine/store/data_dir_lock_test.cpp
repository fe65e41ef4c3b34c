#include "engine/store/data_dir_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "support/temp_dir.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

TEST(DataDirLockTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    test_support::TempDir dir;
    const fs::path data = dir.Path() / "new" / "data";
    {
        const DataDirLock first(data);
        EXPECT_EQ(first.GetState(), DataDirLock::State::Held);
        const DataDirLock second(data);
        EXPECT_EQ(second.GetState(), DataDirLock::State::HeldByAnother);
        EXPECT_NE(second.Refusal(data).find("another copy of Downspire is already running"),
                  std::string::npos);
    }
    const DataDirLock again(data);
    EXPECT_EQ(again.GetState(), DataDirLock::State::Held);
    EXPECT_TRUE(again.Refusal(data).empty());
}

// What other programs or an older game leave in the directory cannot let a second copy in.
TEST(DataDirLockTest, NoFileInTheDirectoryLetsTwoCopiesRun) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a directory named downspire.lock",
         [](const fs::path& data) { fs::create_directories(data / "downspire.lock"); }},
        {"a symlink named downspire.lock",
         [](const fs::path& data) {
             fs::create_symlink(data.parent_path() / "elsewhere", data / "downspire.lock");
         }},
        {"a read-only downspire.lock",
         [](const fs::path& data) {
             std::ofstream(data / "downspire.lock") << "";
             fs::permissions(data / "downspire.lock", fs::perms::owner_read);
         }},
        {"the directory reached through a symlink", [](const fs::path&) {}},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        test_support::TempDir dir;
        const fs::path data = dir.Path() / "data";
        fs::create_directories(data);
        leave(data);
        fs::create_directory_symlink(data, dir.Path() / "link");
        const DataDirLock first(data);
        EXPECT_EQ(first.GetState(), DataDirLock::State::Held) << first.Why();
        const DataDirLock second(dir.Path() / "link");
        EXPECT_EQ(second.GetState(), DataDirLock::State::HeldByAnother);
    }
}

TEST(DataDirLockTest, DirectoryThatCannotBeLockedIsRefusedWithWhy) {
    test_support::TempDir dir;
    std::ofstream(dir.Path() / "occupied") << "x";
    const DataDirLock lock(dir.Path() / "occupied");
    EXPECT_EQ(lock.GetState(), DataDirLock::State::Failed);
    EXPECT_EQ(lock.Refusal(dir.Path() / "occupied"),
              "cannot lock the saved progress in '" + (dir.Path() / "occupied").string() +
                  "' against a second copy of Downspire: Not a directory");
}

}  // namespace
}  // namespace engine
