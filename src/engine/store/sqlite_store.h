#pragma once
// The durable store: prefs.sqlite3 in the data directory, one table of (key, value) rows, WAL
// journal with synchronous=NORMAL, so every SetInt and every batch that returned survives the
// process being killed. All rows are read into the in-memory copy at open and every read is
// served from it. A change that cannot be written (a full disk) is undone in the copy as in
// the file, and nothing more is written that session: the file keeps the last whole change.
//
// Opening never fails the game. SQLite opens the file first, replaying any journal beside it,
// and checks it. A file that fails the check is copied aside together with its journals to
// prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS[-N], and replaced by a new store holding every value
// that could still be read from it, written whole before it takes the file's place
// (salvage.h); journals found without a main file are moved aside. A store that cannot be
// written (a read-only file, directory or disk, a full disk, a -wal that cannot be opened, a
// newer file format) shows every value that can be read and writes nothing that session; the
// file stays as it was. A data directory that cannot be made gives no store, and the caller
// runs on a MemoryStore. Each case is reported in one log line.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/salvage.h"
#include "engine/store/store_mirror.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owning handles of SQLite objects.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

class SqliteStore;
// Empty when there is no data directory to hold the store, or when what lies in it cannot be
// put in order (journals without their file, or a salvage cut short, that cannot be moved).
using OpenResult = std::unique_ptr<SqliteStore>;

// `log` must outlive the store: write failures are reported to it. So must `mirror`, when
// given: every committed change is handed to it, and a mirror that refuses ends saving as a
// failed write does.
OpenResult OpenSqliteStore(const std::filesystem::path& dir, Log& log,
                           StoreMirror* mirror = nullptr);

class SqliteStore final : public MemoryStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

    void SetInt(std::string_view key, int value) override;
    void DeleteAll() override;
    void Checkpoint() override;
    // Whether changes still reach the file (and its mirror): false for a store that could not
    // be written from the start, or since a write failed.
    bool SavesProgress() const;

protected:
    void BeginBatch() override;
    void CommitBatch() override;

private:
    using Rows = StoreRows;
    struct OpenFailure {
        bool damaged = false;  // else unavailable: permissions, a full disk, another's lock
        std::string reason;
        Rows salvaged;  // of a damaged file: the values that could still be read
    };

    SqliteStore(std::filesystem::path file, Log& log);
    // A store that shows `rows` and writes nothing.
    static OpenResult WithoutSaving(const std::filesystem::path& file, Log& log, const Rows& rows);
    static OpenResult TryOpen(const std::filesystem::path& file, Log& log, OpenFailure& failure);
    // Fills the in-memory copy; gives the SQLite result code of the read.
    int LoadRows();
    // Runs a prepared write of the open change; a failure is kept for its end to report.
    bool RunWrite(sqlite3_stmt* statement);
    // Hands the files to the mirror after a change; a refusal is kept as the change's failure.
    void KeepInMirror();
    // Whether the writes of the open change still reach the file.
    bool Saving() const { return saving_ && failure_.empty(); }

    friend OpenResult OpenSqliteStore(const std::filesystem::path& dir, Log& log,
                                      StoreMirror* mirror);

    std::filesystem::path file_;
    Log& log_;
    StoreMirror* mirror_ = nullptr;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    // Every write is one change, a batch or a single SetInt; the first that fails ends saving
    // for the session.
    bool saving_ = true;
    std::string failure_;  // why the open change failed; empty while it goes well
    Rows beforeBatch_;     // the values when the open change began
};

}  // namespace engine
