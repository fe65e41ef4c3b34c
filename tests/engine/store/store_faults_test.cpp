// A store damaged or taken away in the ways a disk, a crash or another program can: each ends
// in one clear log line and either a store that plays and saves (the damaged file moved aside
// with what could be read of it kept) or play without saving. Never a crash, never a store
// emptied without a word.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/store/full_disk_vfs.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::pair<std::string, int>>;

// In key order, because the tests compare it directly with Entries(), which sorts by key.
const Rows kSaved = {{"coins", 120}, {"crystal", 7}};
// Has to match the page size of the store's file: the cut after the table and the index damage are
// worked out from it.
constexpr int kPageSize = 4096;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Overwrites `count` bytes from `offset` with seeded noise.
void Scribble(const fs::path& path, std::streamoff offset, size_t count) {
    // Opening for both reading and writing keeps the file's contents and length, so just the
    // chosen bytes change.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    std::mt19937 noise(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(noise());
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Joins the rows of SQLite's own check into one string: "ok" for a sound file, otherwise the list
// of problems. If the check cannot start, the string stays empty and the comparison with "ok"
// fails too.
std::string IntegrityOf(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteDatabase db(raw);
    std::string result;
    sqlite3_exec(
        db.get(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "null";
            return 0;
        },
        &result, nullptr);
    return result;
}

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    const SqliteDatabase db(raw);
    ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db.get());
}

// The page of a table or index, found before the damage.
int RootPage(const fs::path& file, const std::string& name) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    const SqliteDatabase db(raw);
    int page = 0;
    sqlite3_exec(
        db.get(), ("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &page, nullptr);
    return page;
}

int IndexPage(const fs::path& file) { return RootPage(file, "sqlite_autoindex_prefs_1"); }

// Changes the last letter of the key "coins" where the table row holds it; its index entry
// keeps the right name.
void MisspellKeyInTheTable(const fs::path& file) {
    const int page = RootPage(file, "prefs");
    ASSERT_GT(page, 1);
    std::string bytes = test_support::ReadBytes(file);
    const size_t at = bytes.find("coins", static_cast<size_t>(page - 1) * kPageSize);
    ASSERT_LT(at, static_cast<size_t>(page) * kPageSize);
    bytes[at + 4] = 'z';
    WriteBytes(file, bytes);
}

// Rebuilds the store's table with `layout` and `extra` beside it, the values copied.
std::function<void(const fs::path&)> Relaid(std::string layout, std::string extra = "") {
    return [layout, extra](const fs::path& file) {
        RunSql(file, "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs" + layout +
                         "; INSERT INTO prefs SELECT * FROM old; DROP TABLE old; " + extra);
    };
}

const std::string kLayout = "(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    // Directory order is not defined. Sorted, a database comes before its own journals, whose
    // names are longer, and "-journal" comes before "-wal"; the tests index into the result on
    // that basis.
    std::sort(found.begin(), found.end());
    return found;
}

bool HasLine(const Log& log, const std::string& text) {
    return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// Runs `work` in a child process that ends by killing itself, as a crash or a task manager
// would end the game.
void RunUntilKilled(const std::function<void()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        // Reached if `work` returns without the kill; the check on the signal below then fails.
        // _exit() skips destructors and exit handlers, so the child cannot delete the directory it
        // shares with the parent.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class StoreFaultsTest : public testing::Test {
protected:
    StoreFaultsTest() { log_.SetEchoToStderr(false); }

    OpenResult Open() { return OpenSqliteStore(dir_.Path(), log_); }
    fs::path File() const { return dir_.Path() / SqliteStore::kFileName; }

    // The store closes when this returns, so the file is at rest and no open connection is carried
    // into a later fork().
    void SaveValues() {
        OpenResult store = Open();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : kSaved) store->SetInt(key, value);
    }

    test_support::TempDir dir_;
    Log log_;
};

struct FaultCase {
    const char* name;
    std::function<void(const fs::path& file)> damage;
    bool movedAside;
    Rows kept;  // what the game starts with
    const char* line;
};

TEST_F(StoreFaultsTest, DamagedFileIsMovedAsideWithWhatCanBeRead) {
    const FaultCase cases[] = {
        {"random bytes",
         [](const fs::path& file) { Scribble(file, 0, static_cast<size_t>(fs::file_size(file))); },
         true,
         {},
         "and starting from defaults"},
        {"truncated to the table",
         [](const fs::path& file) { fs::resize_file(file, 2 * kPageSize); }, true, kSaved,
         "kept the 2 saved values"},
        {"truncated inside the first page",
         [](const fs::path& file) { fs::resize_file(file, 1000); },
         true,
         {},
         "and starting from defaults"},
        {"damaged key index",
         [](const fs::path& file) {
             const int page = IndexPage(file);
             ASSERT_GT(page, 1);
             Scribble(file, std::streamoff{page - 1} * kPageSize, kPageSize);
         },
         true, kSaved, "kept the 2 saved values"},
        {"zero bytes",
         [](const fs::path& file) { fs::resize_file(file, 0); },
         true,
         {},
         "the file is empty"},
        {"foreign schema",
         [](const fs::path& file) {
             fs::remove(file);
             sqlite3* raw = nullptr;
             sqlite3_open(file.c_str(), &raw);
             const SqliteDatabase db(raw);
             sqlite3_exec(db.get(), "CREATE TABLE photos(id INTEGER, taken TEXT)", nullptr, nullptr,
                          nullptr);
         },
         true,
         {},
         "it holds tables, views or triggers of another program"},
        {"a directory at the file's place",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         true,
         {},
         "a directory is where the file should be"},
        {"a pipe at the file's place",
         [](const fs::path& file) {
             fs::remove(file);
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         },
         true,
         {},
         "it is not a regular file"},
        {"a misspelt key in the table",
         MisspellKeyInTheTable,
         true,
         {{"coins", 120}, {"coinz", 120}, {"crystal", 7}},
         "kept the 3 saved values"},
        {"value may be NULL", Relaid("(key TEXT PRIMARY KEY, value INTEGER)"), true, kSaved,
         "kept the 2 saved values"},
        {"an extra index", Relaid(kLayout, "CREATE INDEX byValue ON prefs(value)"), true, kSaved,
         "kept the 2 saved values"},
        {"a view", Relaid(kLayout, "CREATE VIEW rich AS SELECT * FROM prefs WHERE value > 100"),
         true, kSaved, "kept the 2 saved values"},
        {"a trigger",
         Relaid(kLayout,
                "CREATE TRIGGER keep BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"),
         true, kSaved, "kept the 2 saved values"},
        {"a table of another program beside", Relaid(kLayout, "CREATE TABLE photos(id INTEGER)"),
         true, kSaved, "kept the 2 saved values"},
        {"stale -wal beside the store",
         [](const fs::path& file) { WriteBytes(WithSuffix(file, "-wal"), "left by an old run"); },
         false, kSaved, "progress is saved in"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const fs::path file = dir.Path() / SqliteStore::kFileName;
        Log log;
        log.SetEchoToStderr(false);
        {
            OpenResult store = OpenSqliteStore(dir.Path(), log);
            ASSERT_NE(store, nullptr);
            for (const auto& [key, value] : kSaved) store->SetInt(key, value);
        }
        c.damage(file);
        const bool wasRegular = fs::is_regular_file(fs::symlink_status(file));
        const std::string damaged = wasRegular ? test_support::ReadBytes(file) : std::string();

        OpenResult store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Entries(), c.kept);
        EXPECT_TRUE(HasLine(log, c.line)) << log.Lines().back();
        const std::vector<fs::path> aside = AsideFiles(dir.Path());
        if (c.movedAside) {
            ASSERT_FALSE(aside.empty());
            EXPECT_TRUE(HasLine(log, Quoted(aside.front())));
            if (wasRegular) {
                EXPECT_EQ(test_support::ReadBytes(aside.front()), damaged);
            }
        } else {
            EXPECT_TRUE(aside.empty());
        }

        store->SetInt("books", 3);
        store.reset();
        EXPECT_EQ(IntegrityOf(file), "ok");
        store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("books", 0), 3);
    }
}

TEST_F(StoreFaultsTest, DataStillInTheWalOfAKilledGameIsRecoveredDespiteADamagedHeader) {
    RunUntilKilled([this] {
        OpenResult store = Open();
        for (const auto& [key, value] : kSaved) store->SetInt(key, value);
        // Killed with the store still open, so the values have not been moved from the -wal into
        // the main file.
        raise(SIGKILL);
    });
    ASSERT_TRUE(fs::exists(WithSuffix(File(), "-wal")));
    // Every page the game wrote is newer in the -wal than in the file, the first one included.
    Scribble(File(), 0, 100);

    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Entries(), kSaved);
    EXPECT_TRUE(AsideFiles(dir_.Path()).empty());
}

// A kill at any step of a salvage leaves what the next start salvages again, or the new
// store whole: never a fresh store without the values.
TEST_F(StoreFaultsTest, KillDuringSalvageLosesNoSalvagedValue) {
    test_support::FullDiskVfs disk;
    SaveValues();
    const int page = IndexPage(File());
    ASSERT_GT(page, 1);
    Scribble(File(), std::streamoff{page - 1} * kPageSize, kPageSize);
    const std::string damaged = test_support::ReadBytes(File());
    long steps = 0;
    {
        test_support::TempDir dir;
        WriteBytes(dir.Path() / SqliteStore::kFileName, damaged);
        const long before = disk.Steps();
        ASSERT_NE(OpenSqliteStore(dir.Path(), log_), nullptr);
        steps = disk.Steps() - before;
    }
    ASSERT_GT(steps, 3);
    for (long n = 1; n <= steps; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        test_support::TempDir dir;
        WriteBytes(dir.Path() / SqliteStore::kFileName, damaged);
        RunUntilKilled([&] {
            disk.KillAtStep(n);
            OpenSqliteStore(dir.Path(), log_);
            raise(SIGKILL);
        });
        OpenResult store = OpenSqliteStore(dir.Path(), log_);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Entries(), kSaved);
        EXPECT_FALSE(AsideFiles(dir.Path()).empty());
        store.reset();
        EXPECT_EQ(IntegrityOf(dir.Path() / SqliteStore::kFileName), "ok");
    }
}

// The new store was complete when the kill came, the damaged one still in its place.
TEST_F(StoreFaultsTest, CompleteSalvageIsPutInPlaceAtTheNextStart) {
    SaveValues();
    fs::rename(File(), WithSuffix(File(), ".salvaged"));
    WriteBytes(File(), "damaged");
    WriteBytes(WithSuffix(File(), "-wal"), "its journal");
    WriteBytes(WithSuffix(File(), ".salvage"), "a half-written salvage");

    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Entries(), kSaved);
    EXPECT_TRUE(HasLine(log_, "finished replacing the damaged " + Quoted(File())));
    EXPECT_FALSE(fs::exists(WithSuffix(File(), ".salvage")));
    EXPECT_FALSE(fs::exists(WithSuffix(File(), ".salvaged")));
}

TEST_F(StoreFaultsTest, JournalsWithoutTheirFileAreKeptAside) {
    WriteBytes(WithSuffix(File(), "-wal"), "the last of the progress");
    WriteBytes(WithSuffix(File(), "-journal"), "an older journal");

    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Entries().empty());
    const std::vector<fs::path> aside = AsideFiles(dir_.Path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(test_support::ReadBytes(aside[0]), "an older journal");
    EXPECT_EQ(test_support::ReadBytes(aside[1]), "the last of the progress");
    EXPECT_TRUE(HasLine(log_, "found journal files of " + Quoted(File()) + " without the file"));
}

TEST_F(StoreFaultsTest, KilledBatchLeavesAllOrNothing) {
    SaveValues();
    RunUntilKilled([this] {
        OpenResult store = Open();
        {
            const PreferenceStore::Batch batch(*store);
            store->SetInt("exp", 0);
            store->SetInt("expLevel", 2);
            store->SetInt("tokens", 1);
        }
        // This batch is still open when the process dies, so its values must vanish together:
        // expLevel stays at the 2 of the batch that ended before it.
        const PreferenceStore::Batch torn(*store);
        store->SetInt("exp", 0);
        store->SetInt("expLevel", 3);
        raise(SIGKILL);
    });
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("expLevel", 0), 2);
    EXPECT_EQ(store->GetInt("tokens", 0), 1);
    EXPECT_EQ(store->GetInt("coins", 0), 120);
}

TEST_F(StoreFaultsTest, NestedBatchesCommitWithTheOutermost) {
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    // A second store on the same directory sees what has been committed. -1 means that the key is
    // not there yet, -2 that the store could not be opened.
    const auto seenByAnother = [this] {
        OpenResult other = OpenSqliteStore(dir_.Path(), log_);
        return other ? other->GetInt("coins", -1) : -2;
    };
    {
        const PreferenceStore::Batch outer(*store);
        {
            const PreferenceStore::Batch inner(*store);
            store->SetInt("coins", 5);
        }
        EXPECT_EQ(store->GetInt("coins", 0), 5);
        // The inner batch has ended, but the value is still uncommitted; the store itself already
        // reads 5.
        EXPECT_EQ(seenByAnother(), -1);
    }
    EXPECT_EQ(seenByAnother(), 5);
}

// The changes of a short session: a level-up, a lone write, a banked run.
const std::vector<Rows> kChanges = {
    {{"exp", 0}, {"expLevel", 2}, {"tokens", 1}},
    {{"energy", 45}},
    {{"coins", 130}, {"crystal", 9}, {"exp", 1}},
};

// One failed write at each write of the session, then space returns: the change it belonged to
// is undone in memory as in the file, and nothing after it reaches the file, so what a next
// start finds is the session up to the change before, whole.
TEST_F(StoreFaultsTest, OneFailedWriteKeepsTheFileAndMemoryAtTheLastWholeChange) {
    test_support::FullDiskVfs disk;
    SaveValues();
    long sessionWrites = 0;
    {
        OpenResult store = Open();
        const long before = disk.Writes();
        for (const Rows& change : kChanges) {
            const PreferenceStore::Batch batch(*store);
            for (const auto& [key, value] : change) store->SetInt(key, value);
        }
        sessionWrites = disk.Writes() - before;
    }
    ASSERT_GT(sessionWrites, 3);
    for (long n = 1; n <= sessionWrites; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        test_support::TempDir dir;
        Log log;
        log.SetEchoToStderr(false);
        OpenResult store = OpenSqliteStore(dir.Path(), log);
        for (const auto& [key, value] : kSaved) store->SetInt(key, value);
        store.reset();
        store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        const long failing = disk.Writes() + n;
        disk.FailWrite(static_cast<int>(n));
        Rows whole = store->Entries();
        bool failed = false;
        for (const Rows& change : kChanges) {
            const Rows previous = store->Entries();
            const long writesBefore = disk.Writes();
            {
                const PreferenceStore::Batch batch(*store);
                for (const auto& [key, value] : change) store->SetInt(key, value);
            }
            if (!failed && writesBefore < failing && failing <= disk.Writes()) {
                failed = true;
                EXPECT_EQ(store->Entries(), previous);
            }
            if (!failed) whole = store->Entries();
        }
        ASSERT_TRUE(failed);
        store->SetInt("books", 4);
        store.reset();
        EXPECT_EQ(IntegrityOf(dir.Path() / SqliteStore::kFileName), "ok");
        store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Entries(), whole);
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [](const std::string& line) {
                                    return line.find("cannot save progress") != std::string::npos &&
                                           line.find("full") != std::string::npos &&
                                           line.find(
                                               "the progress saved before this change is "
                                               "kept; nothing more is saved this session") !=
                                               std::string::npos;
                                }),
                  1);
    }
}

struct UnwritableCase {
    const char* name;
    bool needsNonRoot;  // root writes through permissions
    std::function<void(const fs::path& file, test_support::FullDiskVfs& disk)> take;
    std::function<void(const fs::path& file, test_support::FullDiskVfs& disk)> give;
    const char* line;
};

constexpr const char* kShown = "showing the 2 saved values that could be read";

// A store that cannot be written shows what it holds, writes nothing and keeps the file as it
// was.
TEST_F(StoreFaultsTest, UnwritableStoreShowsItsValuesAndKeepsTheFile) {
    const auto perms = [](bool file, fs::perm_options how) {
        return [file, how](const fs::path& f, test_support::FullDiskVfs&) {
            fs::permissions(file ? f : f.parent_path(), fs::perms::owner_write, how);
        };
    };
    const UnwritableCase cases[] = {
        {"a read-only file", true, perms(true, fs::perm_options::remove),
         perms(true, fs::perm_options::add), kShown},
        {"a read-only directory", true, perms(false, fs::perm_options::remove),
         perms(false, fs::perm_options::add), kShown},
        {"a directory at the -wal's place", false,
         [](const fs::path& f, test_support::FullDiskVfs&) {
             fs::create_directory(WithSuffix(f, "-wal"));
         },
         [](const fs::path& f, test_support::FullDiskVfs&) { fs::remove(WithSuffix(f, "-wal")); },
         kShown},
        {"a newer file format", false,
         [](const fs::path& f, test_support::FullDiskVfs&) {
             std::string bytes = test_support::ReadBytes(f);
             bytes[18] = 3;  // the version that may write the file
             WriteBytes(f, bytes);
         },
         [](const fs::path&, test_support::FullDiskVfs&) {}, kShown},
        {"a full disk", false,
         [](const fs::path&, test_support::FullDiskVfs& disk) { disk.SetFull(true); },
         [](const fs::path&, test_support::FullDiskVfs& disk) { disk.SetFull(false); },
         "the progress saved before this change is kept; nothing more is saved this session"},
    };
    test_support::FullDiskVfs disk;
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && geteuid() == 0) continue;
        test_support::TempDir dir;
        const fs::path file = dir.Path() / SqliteStore::kFileName;
        Log log;
        log.SetEchoToStderr(false);
        {
            OpenResult store = OpenSqliteStore(dir.Path(), log);
            for (const auto& [key, value] : kSaved) store->SetInt(key, value);
        }
        c.take(file, disk);
        const std::string before = test_support::ReadBytes(file);
        OpenResult store = OpenSqliteStore(dir.Path(), log);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Entries(), kSaved);
        store->SetInt("coins", 999);
        EXPECT_TRUE(HasLine(log, c.line));
        store.reset();
        EXPECT_EQ(test_support::ReadBytes(file), before);
        c.give(file, disk);
        EXPECT_TRUE(AsideFiles(dir.Path()).empty());
    }
}

TEST_F(StoreFaultsTest, FirstStartOnAFullDiskLeavesNoFileToCallDamaged) {
    test_support::FullDiskVfs disk;
    disk.SetFull(true);
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(HasLine(log_, "progress will not be saved this session"));
    store.reset();
    EXPECT_FALSE(fs::exists(File()));
    disk.SetFull(false);
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(HasLine(log_, "damaged"));
    store->SetInt("coins", 1);
    store = Open();
    EXPECT_EQ(store->GetInt("coins", 0), 1);
}

}  // namespace
}  // namespace engine
