#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/store/store_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

SqliteDatabase OpenDirectly(const fs::path& path) {
    sqlite3* db = nullptr;
    // A failed open mostly still yields a handle, and the error then comes up in the first
    // statement run on it.
    sqlite3_open(path.c_str(), &db);
    return SqliteDatabase(db);
}

void RunSql(const fs::path& path, const char* sql) {
    const SqliteDatabase db = OpenDirectly(path);
    // A failed ASSERT here returns from this helper alone; the calling test goes on.
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db.get());
}

// prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS
bool IsTimeStampedAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.corrupt-";
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string stamp = name.substr(prefix.size());
    // Eight digits, a hyphen and six digits make 15. A longer name such as one ending in "-wal" is
    // refused, so a journal moved along with its file is not counted as a second aside file.
    if (stamp.size() != 15 || stamp[8] != '-') return false;
    for (size_t i = 0; i < stamp.size(); ++i) {
        if (i != 8 && !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    }
    return true;
}

size_t LinesWith(const Log& log, const std::string& a, const std::string& b = "") {
    return static_cast<size_t>(
        std::count_if(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
            return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
        }));
}

class SqliteStoreTest : public testing::Test {
protected:
    SqliteStoreTest() { log_.SetEchoToStderr(false); }

    OpenResult Open() { return OpenSqliteStore(dir_.Path(), log_); }
    fs::path File() const { return dir_.Path() / SqliteStore::kFileName; }

    test_support::TempDir dir_;
    Log log_;
};

TEST_F(SqliteStoreTest, ValuesAndErasureSurviveReopening) {
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1);
    store->SetInt("crystal", -2);
    store->SetInt("coins", 3);
    // The new store is opened before the assignment drops the old one, so the values must already
    // be visible to a second connection, not written on closing.
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Entries(),
              (std::vector<std::pair<std::string, int>>{{"coins", 3}, {"crystal", -2}}));
    store->DeleteAll();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Entries().empty());
}

// SQLite folds its log into the file only when the game says so (a menu opens), never inside
// a write during play; what was written is there either way.
TEST_F(SqliteStoreTest, TheLogIsFoldedIntoTheFileAtACheckpointOnly) {
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    // More commits than the thousand pages after which SQLite would checkpoint by itself.
    constexpr int kWrites = 1200;
    for (int i = 0; i < kWrites; ++i) store->SetInt("coins", i);
    const fs::path wal = File().string() + "-wal";
    const auto walPages = [&] { return fs::file_size(wal) / 4096; };
    EXPECT_GT(walPages(), static_cast<uintmax_t>(kWrites)) << "no checkpoint during the writes";
    store->Checkpoint();
    EXPECT_EQ(fs::file_size(wal), 0u) << "the log is folded into the file";
    store->SetInt("crystal", 7);
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Entries(),
              (std::vector<std::pair<std::string, int>>{{"coins", kWrites - 1}, {"crystal", 7}}));
}

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideWhole) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool withJournal;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) { WriteBytes(file, std::string(3000, '\x5a') + "junk"); }, true},
        {"foreign table layout",
         [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs(name TEXT, value TEXT)"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const fs::path file = dir.Path() / SqliteStore::kFileName;
        c.damage(file);
        const std::string original = test_support::ReadBytes(file);
        const fs::path journal = fs::path(file.string() + "-wal");
        if (c.withJournal) WriteBytes(journal, "old journal");
        Log log;
        log.SetEchoToStderr(false);

        OpenResult store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->Entries().empty());

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (IsTimeStampedAsideName(name)) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(test_support::ReadBytes(aside[0]), original);
        if (c.withJournal) {
            EXPECT_EQ(test_support::ReadBytes(aside[0].string() + "-wal"), "old journal");
        }
        EXPECT_EQ(LinesWith(log, file.string() + "'", aside[0].string()), 1u);

        store->SetInt("coins", 4);
        store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("coins", 0), 4);
    }
}

TEST_F(SqliteStoreTest, RowsThatAreNot32BitIntegersAreSkipped) {
    // SQLite does not enforce the INTEGER column type, so 'many' and 1.5 are stored as they are.
    // 3000000000 is above INT_MAX, 2147483647, while -2147483648 is INT_MIN and just fits.
    RunSql(File(),
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
           "INSERT INTO prefs VALUES ('kept', 5), ('huge', 3000000000), ('word', 'many'),"
           "('half', 1.5), ('lowest', -2147483648)");
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Entries(),
              (std::vector<std::pair<std::string, int>>{{"kept", 5}, {"lowest", -2147483648}}));
    for (const char* key : {"'huge'", "'word'", "'half'"}) {
        EXPECT_EQ(LinesWith(log_, "error: skipped", key), 1u) << key;
    }
}

TEST_F(SqliteStoreTest, DirectoryThatCannotBeMadeGivesNoStoreAndOneLine) {
    // A regular file where a directory should be stops even root.
    WriteBytes(dir_.Path() / "occupied", "x");
    // The first path is the file itself, the second a directory beneath it; both must give null
    // and a single log line.
    for (const fs::path& dir : {dir_.Path() / "occupied", dir_.Path() / "occupied" / "data"}) {
        Log log;
        log.SetEchoToStderr(false);
        EXPECT_EQ(OpenSqliteStore(dir, log), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(LinesWith(log, "progress will not be saved this session", dir.string()), 1u);
    }
}

TEST_F(SqliteStoreTest, FailedWritesKeepTheValueAndAreReportedOnce) {
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    const SqliteDatabase other = OpenDirectly(File());
    // The exclusive transaction blocks the store's writes. The four calls that follow cannot be
    // saved, yet they change the values in memory, and together they log one line.
    ASSERT_EQ(sqlite3_exec(other.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("coins", 1);
    store->SetInt("crystal", 2);
    store->DeleteAll();
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins", 0), 3);
    EXPECT_FALSE(store->HasKey("crystal"));
    EXPECT_EQ(LinesWith(log_, "error: cannot save progress"), 1u);
}

TEST(UnusedAsidePathTest, NeverNamesAFileInUse) {
    test_support::TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite3";
    const std::string base = file.string() + ".corrupt-20240102-030405";
    EXPECT_EQ(UnusedAsidePath(file, "20240102-030405"), base);
    WriteBytes(base, "x");
    EXPECT_EQ(UnusedAsidePath(file, "20240102-030405"), base + "-1");
    // A journal alone makes "-1" count as taken: a database moved to that name would be paired
    // with a journal that is not its own.
    WriteBytes(base + "-1-wal", "x");
    EXPECT_EQ(UnusedAsidePath(file, "20240102-030405"), base + "-2");
}

}  // namespace
}  // namespace engine
